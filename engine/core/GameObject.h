#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;
class RectTransform;

// A named node of a scene: a transform (or rect transform), ordered children and components. Game
// objects are owned by the World; create them with GameObject::Create or Instantiate and end them
// with Destroy / DestroyImmediate.
class GameObject final : public Object {
public:
    enum class TransformKind { TRANSFORM, RECT };

    // A new active object at the root of the active scene.
    static GameObject* Create(std::string name, TransformKind kind = TransformKind::TRANSFORM);

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Deactivating runs OnDisable of the hierarchy's behaviours and stops their coroutines;
    // activating runs Awake (the first time) and OnEnable before it returns.
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    Scene* scene() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(
            AttachComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    // The first component that is a T or derives from it, in the order they were added.
    // Answers are remembered per type (lookups run every frame) until a component is added or dies.
    template <typename T>
    T* GetComponent() const {
        for (const Lookup& l : lookups_) {
            if (*l.type == typeid(T))
                return static_cast<T*>(l.found);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if (!c->alive())
                continue;
            if ((found = dynamic_cast<T*>(c.get())))
                break;
        }
        lookups_.push_back({&typeid(T), found});
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = c->alive() ? dynamic_cast<T*>(c.get()) : nullptr)
                out.push_back(t);
        }
        return out;
    }
    // This object, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The active object with exactly this name, first in creation order; null if none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // "Root/Parent/Name", for logs and error messages.
    std::string path() const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string objectName, TransformKind kind);
    void ForEachInHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    struct Lookup {
        const std::type_info* type;
        void* found;  // a T*, or null when there is none
    };
    mutable std::vector<Lookup> lookups_;  // cleared whenever components_ gains or loses a living one
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <typename C>
Component* FindComponentOf(GameObject* go) {
    return go ? go->GetComponent<C>() : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        auto v = go.GetComponents<T>();
        out.insert(out.end(), v.begin(), v.end());
        return true;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>())
            return c;
    }
    return nullptr;
}

}  // namespace engine
