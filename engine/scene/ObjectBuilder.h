#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// Builds game objects from the object descriptions of one scene or prefab file:
//   {"name": "Focus", "tag": "Untagged", "layer": "World2", "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "SpriteRenderer", "sortingOrder": 3}],
//    "children": [...]}
// or a prefab instance with overrides addressed by path inside the prefab:
//   {"prefab": "prefabs/Cloud Canvas", "name": "Banner",
//    "overrides": {"Cloud Canvas/Panel": {"active": false, "components": {"Image": {"color": [1, 0, 0,
//    1]}}}}}
// References to objects and components are paths from a root of the same file ("World1/Camera"),
// resolved once every object exists. Objects are built inside a World::ConstructionScope; the
// caller awakens them.
class ObjectBuilder {
public:
    // Deeper hierarchies are refused: none is needed, and building one could exhaust the stack.
    static constexpr int MAX_OBJECT_DEPTH = 256;

    explicit ObjectBuilder(std::string file) : file_(file), templates_{std::move(file)} {}

    GameObject* Build(const nlohmann::json& desc, Transform* parent, const std::string& parentPath);
    // Resolves every reference read so far; throws SceneLoadError for a path that names nothing.
    void ResolveReferences();
    // After a failed build: destroys every object built so far, so nothing half-made stays behind.
    void DestroyBuilt();

    // Recorded by the field reader: `apply` receives the object at `path`.
    struct PendingReference {
        std::string path;
        std::string where;  // "file: object 'X', component Y, field 'z'"
        std::function<void(GameObject*)> apply;
    };
    void AddPendingReference(PendingReference ref) { pending_.push_back(std::move(ref)); }
    const std::string& file() const { return file_; }
    GameObject* ObjectAt(const std::string& path) const;

private:
    GameObject* BuildPlain(const nlohmann::json& desc, Transform* parent, const std::string& path);
    GameObject* BuildInstance(const nlohmann::json& desc, Transform* parent, const std::string& parentPath);
    void ApplyObjectSettings(GameObject* go, const nlohmann::json& desc, const std::string& path,
                             bool isOverride);
    void ApplyTransform(GameObject* go, const nlohmann::json& desc, const std::string& path);
    void AddComponents(GameObject* go, const nlohmann::json& list, const std::string& path);
    void ApplyComponentFields(Component* c, const nlohmann::json& fields, const std::string& path,
                              const std::string& typeName);
    void Register(const std::string& path, GameObject* go);

    std::string file_;
    // The files being built, outermost first: a prefab met again here would contain itself.
    std::vector<std::string> templates_;
    int depth_ = 0;  // object levels above the one being built, across nested templates
    std::unordered_map<std::string, GameObject*> paths_;
    std::vector<PendingReference> pending_;
};

}  // namespace engine
