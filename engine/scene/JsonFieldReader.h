#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

// Writes the JSON values of one component (or record, or list element) into its reflected fields.
// Object and component references are handed to the builder to resolve later; resources load now.
// Every member of the JSON object must name a field: CheckAllUsed reports the first that did not.
class JsonFieldReader : public FieldVisitor {
public:
    // Reads the members of a JSON object. `where` names the component for messages:
    // "Scenes/Stage101: object 'Game Manager', component GoalManager".
    JsonFieldReader(const nlohmann::json& object, std::string where, ObjectBuilder& builder);

    void CheckAllUsed(const std::set<std::string>& ignored = {}) const;

    void Field(const char* name, bool& v) override;
    void Field(const char* name, int& v) override;
    void Field(const char* name, float& v) override;
    void Field(const char* name, std::string& v) override;
    void Field(const char* name, Vector2& v) override;
    void Field(const char* name, Vector3& v) override;
    void Field(const char* name, Vector4& v) override;
    void Field(const char* name, Quaternion& v) override;
    void Field(const char* name, Color& v) override;
    void Field(const char* name, Rect& v) override;
    void Enum(const char* name, const EnumSlot& slot) override;
    void ObjectRef(const char* name, Ref<GameObject>& ref) override;
    void ComponentRef(const char* name, const ComponentRefSlot& slot) override;
    void ResourceRef(const char* name, const ResourceSlot& slot) override;
    void List(const char* name, const ListSlot& slot) override;
    void Record(const char* name, const RecordSlot& slot) override;

private:
    // Reads the members of a record, or (single) one list element, at fieldPath ("items[2]").
    JsonFieldReader(const nlohmann::json& value, bool single, std::string where, std::string fieldPath,
                    ObjectBuilder& builder);

    const nlohmann::json* Take(const char* name);
    [[noreturn]] void Fail(const char* name, const nlohmann::json& value, const std::string& problem) const;
    std::string FieldPath(const char* name) const;
    std::string FieldWhere(const char* name) const;
    float Number(const char* name, const nlohmann::json& v) const;
    template <size_t N>
    void Floats(const char* name, const nlohmann::json& v, float (&out)[N], size_t minCount) const;

    const nlohmann::json* object_ = nullptr;
    const nlohmann::json* single_ = nullptr;
    std::string where_;
    std::string fieldPath_;
    ObjectBuilder& builder_;
    std::set<std::string> used_;
};

}  // namespace engine
