/*
 * Builds scene nodes around a transform and answers questions about them by following transform
 * links: upwards for activity, scene and path, downwards for hierarchy visits. Creation goes
 * through the World, which is also told of activation changes and added components. Name and tag
 * searches consider only objects active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName, TransformKind kind) : name(std::move(objectName)) {
    std::unique_ptr<Transform> t =
        kind == TransformKind::RECT ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // Wired by hand because AttachComponent refuses transforms; being pushed first puts it at
    // index 0.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject* GameObject::Create(std::string name, TransformKind kind) {
    return World::Get().NewObject(std::move(name), kind);
}

void GameObject::SetLayer(int layer) {
    if (layer_ == layer)
        return;
    layer_ = layer;
    ChangeTracker::Touch();
}

// One switched-off ancestor is enough to give false, and so is being destroyed.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_)
            return false;
    }
    return alive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    // Must be read before the flag changes. Under an inactive parent the answer is false both
    // before and after.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    World::Get().OnActiveChanged(this, was);
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

Scene* GameObject::scene() const {
    return transform_->root()->gameObject()->scene_;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!alive())
        throw std::logic_error("AddComponent on destroyed object " + path());
    if (dynamic_cast<Transform*>(component.get())) {
        throw std::logic_error("AddComponent: " + path() + " already has its transform");
    }
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // Remembered nulls would hide the new component, so the answers are dropped before the World
    // hears of it.
    lookups_.clear();
    World::Get().OnComponentAdded(c);
    return c;
}

GameObject* GameObject::Find(std::string_view name) {
    // "Canvas/Menu/Play" splits at the first slash: the first active root named "Canvas" is taken,
    // then "Menu/Play" is looked up below it.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        GameObject* root = nullptr;
        std::string_view rootName = name.substr(0, slash);
        World::Get().ForEachObject([&](const GameObject& go) {
            if (go.transform_->parent() == nullptr && go.name == rootName && go.activeInHierarchy()) {
                root = const_cast<GameObject*>(&go);
                return false;
            }
            return true;
        });
        Transform* t = root ? root->transform_->Find(name.substr(slash + 1)) : nullptr;
        // Only the root has been checked for activity so far, so the object found needs its own
        // check.
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    }
    return World::Get().FindActive(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Get().ForEachObject([&](const GameObject& go) {
        if (go.tag == tag && go.activeInHierarchy())
            found = const_cast<GameObject*>(&go);
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject([&](const GameObject& go) {
        if (go.tag == tag && go.activeInHierarchy())
            out.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    return out;
}

std::string GameObject::path() const {
    std::string p = name;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}

void GameObject::ForEachInHierarchy(bool includeInactive,
                                    const std::function<bool(const GameObject&)>& fn) const {
    if (!alive() || (!includeInactive && !activeInHierarchy()))
        return;
    // Explicit stack, depth first in child order; stops when fn returns false.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!fn(*go))
            return;
        const auto& kids = go->transform_->children();
        // Pushed in reverse so that the first child is popped first: children A and B go on as B,
        // A, and A's whole subtree is visited before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const GameObject* child = (*it)->gameObject();
            // The child's own flag suffices here: when inactive objects are excluded, every
            // ancestor on the way down has already passed.
            if (child->alive() && (includeInactive || child->activeSelf_))
                stack.push_back(child);
        }
    }
}

}  // namespace engine
