/*
 * Turns the fields a component reflects into one running hash. Reflection calls the overload for a
 * field's type, which mixes the value's bytes into the hash, and a record sends its own fields
 * through the same visitor. Names are ignored and order counts, so two results compare only when
 * the same fields were visited in the same order.
 */
#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace engine {

// Hashes a component's reflected plain fields (numbers, flags, vectors, colours, enums), so a
// change to a public field that tells nobody (an effect's intensity) is still seen.
class FieldHasher final : public FieldVisitor {
public:
    uint64_t hash = 14695981039346656037ull;

    void Field(const char*, bool& v) override { Mix(&v, sizeof v); }
    void Field(const char*, int& v) override { Mix(&v, sizeof v); }
    void Field(const char*, float& v) override { Mix(&v, sizeof v); }
    // Mixes the characters, since the string object's own bytes include a pointer.
    void Field(const char*, std::string& v) override { Mix(v.data(), v.size()); }
    void Field(const char*, Vector2& v) override { Mix(&v, sizeof v); }
    void Field(const char*, Vector3& v) override { Mix(&v, sizeof v); }
    void Field(const char*, Vector4& v) override { Mix(&v, sizeof v); }
    void Field(const char*, Quaternion& v) override { Mix(&v, sizeof v); }
    void Field(const char*, Color& v) override { Mix(&v, sizeof v); }
    void Field(const char*, Rect& v) override { Mix(&v, sizeof v); }
    void Enum(const char*, const EnumSlot& slot) override {
        int v = slot.get();
        Mix(&v, sizeof v);
    }
    // References and lists add nothing: a change in one leaves the hash as it was.
    void ObjectRef(const char*, Ref<GameObject>&) override {}
    void ComponentRef(const char*, const ComponentRefSlot&) override {}
    void ResourceRef(const char*, const ResourceSlot&) override {}
    void List(const char*, const ListSlot&) override {}
    void Record(const char*, const RecordSlot& slot) override { slot.reflect(*this); }

    // Works on bytes, so 0.0 and -0.0 hash differently though they compare equal.
    void Mix(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    }
};

}  // namespace engine
