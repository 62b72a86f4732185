/*
 * Copies JSON values into reflected fields, checking type and range first and throwing
 * SceneLoadError at the first value that does not fit. Each field method looks its name up through
 * Take, and a name the JSON leaves out keeps the value the field already had. Take also records
 * the name, and CheckAllUsed compares those records with the JSON's keys, so it has to run after
 * reflection. Lists and records recurse through a child reader with a longer field path. Object
 * and component references are queued on the builder with a callback that writes the field later.
 */
#include "engine/scene/JsonFieldReader.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/JsonExcerpt.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/math/FloatRange.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

using nlohmann::json;

// Only a pointer to the JSON is kept, so the document must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& object, std::string where, ObjectBuilder& builder)
    : object_(&object), where_(std::move(where)), builder_(builder) {}

// Exactly one of object_ and single_ is set here, and the other methods choose their behaviour by
// which one it is.
JsonFieldReader::JsonFieldReader(const json& value, bool single, std::string where, std::string fieldPath,
                                 ObjectBuilder& builder)
    : object_(single ? nullptr : &value),
      single_(single ? &value : nullptr),
      where_(std::move(where)),
      fieldPath_(std::move(fieldPath)),
      builder_(builder) {}

std::string JsonFieldReader::FieldPath(const char* name) const {
    // A list element has no name of its own: its path, such as "items[2]", was complete when the
    // reader was made.
    if (single_)
        return fieldPath_;
    return fieldPath_.empty() ? std::string(name) : fieldPath_ + "." + name;
}

std::string JsonFieldReader::FieldWhere(const char* name) const {
    return where_ + ", field '" + FieldPath(name) + "'";
}

void JsonFieldReader::Fail(const char* name, const json& value, const std::string& problem) const {
    throw SceneLoadError(FieldWhere(name) + ": " + problem + " (value: " + JsonExcerpt(value) + ")");
}

// Null means the member is absent, which is different from a member whose value is JSON null: that
// one comes back as a pointer to the null value.
const json* JsonFieldReader::Take(const char* name) {
    if (single_)
        return single_;
    auto it = object_->find(name);
    if (it == object_->end())
        return nullptr;
    // Marked before the value is checked, because only the name matters to CheckAllUsed.
    used_.insert(name);
    return &*it;
}

void JsonFieldReader::CheckAllUsed(const std::set<std::string>& ignored) const {
    // A single element has no member names to compare.
    if (!object_)
        return;
    for (const auto& [key, value] : object_->items()) {
        if (!used_.contains(key) && !ignored.contains(key)) {
            throw SceneLoadError(where_ + ": unknown field '" + FieldPath(key.c_str()) +
                                 "' (value: " + JsonExcerpt(value) + ")");
        }
    }
}

float JsonFieldReader::Number(const char* name, const json& v) const {
    if (!v.is_number())
        Fail(name, v, "expected a number");
    // Tested as a double before the cast, since converting a double outside float's range is
    // undefined behaviour.
    if (!FitsFloat(v.get<double>()))
        Fail(name, v, "expected a finite number within the range of a float");
    return static_cast<float>(v.get<double>());
}

// Accepts minCount to N numbers. Places past the end of the array keep what the caller put in out,
// so callers set their defaults there first.
template <size_t N>
void JsonFieldReader::Floats(const char* name, const json& v, float (&out)[N], size_t minCount) const {
    if (!v.is_array() || v.size() < minCount || v.size() > N) {
        Fail(name, v,
             "expected an array of " + std::to_string(minCount) +
                 (minCount == N ? "" : " to " + std::to_string(N)) + " numbers");
    }
    for (size_t i = 0; i < v.size(); ++i) out[i] = Number(name, v[i]);
}

void JsonFieldReader::Field(const char* name, bool& v) {
    if (const json* j = Take(name)) {
        if (!j->is_boolean())
            Fail(name, *j, "expected true or false");
        v = j->get<bool>();
    }
}

void JsonFieldReader::Field(const char* name, int& v) {
    if (const json* j = Take(name)) {
        // True for signed and unsigned integers but not for 3.0, which the parser stores as a
        // floating-point number.
        if (!j->is_number_integer())
            Fail(name, *j, "expected a whole number");
        // Large unsigned values must be refused before the int64_t conversion below:
        // 18446744073709551615 would turn into -1 there and pass the range test.
        if (j->is_number_unsigned() && j->get<uint64_t>() > INT32_MAX)
            Fail(name, *j, "number out of range");
        auto n = j->get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX)
            Fail(name, *j, "number out of range");
        v = static_cast<int>(n);
    }
}

void JsonFieldReader::Field(const char* name, float& v) {
    if (const json* j = Take(name))
        v = Number(name, *j);
}

void JsonFieldReader::Field(const char* name, std::string& v) {
    if (const json* j = Take(name)) {
        if (!j->is_string())
            Fail(name, *j, "expected a string");
        v = j->get<std::string>();
    }
}

void JsonFieldReader::Field(const char* name, Vector2& v) {
    if (const json* j = Take(name)) {
        float f[2]{};
        Floats(name, *j, f, 2);
        v = {f[0], f[1]};
    }
}

void JsonFieldReader::Field(const char* name, Vector3& v) {
    if (const json* j = Take(name)) {
        float f[3]{};
        Floats(name, *j, f, 2);  // [x, y] leaves z at 0
        v = {f[0], f[1], f[2]};
    }
}

void JsonFieldReader::Field(const char* name, Vector4& v) {
    if (const json* j = Take(name)) {
        float f[4]{};
        Floats(name, *j, f, 4);
        v = {f[0], f[1], f[2], f[3]};
    }
}

void JsonFieldReader::Field(const char* name, Quaternion& v) {
    if (const json* j = Take(name)) {
        float f[4]{};
        // A minimum of 3 with room for 4 lets both forms through; the array's size then tells them
        // apart.
        Floats(name, *j, f, 3);
        // Three numbers are Euler degrees, four a quaternion (x, y, z, w).
        v = j->size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion{f[0], f[1], f[2], f[3]};
    }
}

void JsonFieldReader::Field(const char* name, Color& v) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = j->get<std::string>();
        // The size is tested first, so s[0] exists, and the digit test guarantees that std::stoi
        // below gets two hex digits and cannot throw.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok)
            Fail(name, *j, "expected a colour as \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        // Reads the two digits at i as 0 to 255 and scales them to 0 to 1. "#FF8000" gives 255/255
        // = 1, 128/255 = about 0.502 and 0, with alpha 1 because the string has 7 characters.
        auto channel = [&](size_t i) {
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        v = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // Alpha starts at 1, so [r, g, b] is opaque. Array channels are taken as given, without
    // scaling or clamping.
    float f[4]{0, 0, 0, 1};
    Floats(name, *j, f, 3);
    v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::Field(const char* name, Rect& v) {
    if (const json* j = Take(name)) {
        float f[4]{};
        Floats(name, *j, f, 4);
        v = {f[0], f[1], f[2], f[3]};
    }
}

// The value passed to set is the position of the matching name in slot.names, so the order of that
// list decides the result. Matching is exact, including case.
void JsonFieldReader::Enum(const char* name, const EnumSlot& slot) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_string()) {
        std::string s = j->get<std::string>();
        for (size_t i = 0; i < slot.names.size(); ++i) {
            if (slot.names[i] == s) {
                slot.set(static_cast<int>(i));
                return;
            }
        }
    }
    // Reached by an unknown name and by a value that is not a string; both get the list of
    // accepted names.
    std::string names;
    for (auto n : slot.names) names += (names.empty() ? "" : ", ") + std::string(n);
    Fail(name, *j, "expected one of " + names);
}

void JsonFieldReader::ObjectRef(const char* name, Ref<GameObject>& ref) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_null()) {
        ref = nullptr;
        return;
    }
    if (!j->is_string())
        Fail(name, *j, "expected an object path or null");
    // The callback holds the field's address, not a copy, so the field must stay where it is until
    // ResolveReferences has run.
    builder_.AddPendingReference(
        {j->get<std::string>(), FieldWhere(name), [&ref](GameObject* go) { ref = go; }});
}

void JsonFieldReader::ComponentRef(const char* name, const ComponentRefSlot& slot) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_null()) {
        slot.set(nullptr);
        return;
    }
    if (!j->is_string())
        Fail(name, *j, "expected an object path or null");
    std::string where = FieldWhere(name);
    std::string path = j->get<std::string>();
    // The slot and both strings are captured by value because the callback runs after this method
    // has returned. The component is looked up only then, when the target object is known.
    builder_.AddPendingReference({path, where, [slot, where, path](GameObject* go) {
                                      Component* c = slot.find(go);
                                      if (!c) {
                                          throw SceneLoadError(where + ": object '" + path + "' has no " +
                                                               TypeName(slot.type) + " (value: \"" + path +
                                                               "\")");
                                      }
                                      slot.set(c);
                                  }});
}

void JsonFieldReader::ResourceRef(const char* name, const ResourceSlot& slot) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_null()) {
        slot.set(nullptr);
        return;
    }
    if (!j->is_string())
        Fail(name, *j, "expected a content path or null");
    std::shared_ptr<Resource> r;
    try {
        r = Resources::Load(j->get<std::string>(), slot.type);
    } catch (const std::exception& e) {
        // Rethrown through Fail so that a loading error also names the component and field that
        // asked for the resource.
        Fail(name, *j, e.what());
    }
    if (!r)
        Fail(name, *j, "no such resource under the content root");
    slot.set(std::move(r));
}

void JsonFieldReader::List(const char* name, const ListSlot& slot) {
    const json* j = Take(name);
    if (!j)
        return;
    if (!j->is_array())
        Fail(name, *j, "expected an array");
    // The list takes the JSON's length before any element is visited, and an empty array asks for
    // length 0. Resizing between visits could move elements whose addresses are already held by
    // pending references.
    slot.resize(j->size());
    std::string base = FieldPath(name);
    for (size_t i = 0; i < j->size(); ++i) {
        // Element 2 of "items" gets the path "items[2]"; a record inside it extends that to
        // "items[2].count" for a field named count.
        JsonFieldReader element((*j)[i], true, where_, base + "[" + std::to_string(i) + "]", builder_);
        slot.visitElement(element, i);
    }
}

void JsonFieldReader::Record(const char* name, const RecordSlot& slot) {
    const json* j = Take(name);
    if (!j)
        return;
    if (!j->is_object())
        Fail(name, *j, "expected an object with the record's fields");
    JsonFieldReader record(*j, false, where_, FieldPath(name), builder_);
    slot.reflect(record);
    // The record checks its own members here, because the enclosing reader has only noted the
    // record's name.
    record.CheckAllUsed();
}

}  // namespace engine
