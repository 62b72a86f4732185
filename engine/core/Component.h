#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Plain components (Transform, data holders) have no lifecycle; those that
// take part in the frame derive from Behaviour.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // Lists the serialisable fields and named methods. Derived types call their base's first.
    virtual void Reflect(FieldVisitor&) {}

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // "Root/Child/Object (TypeName)": how logs and errors name a component.
    std::string DebugName() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
