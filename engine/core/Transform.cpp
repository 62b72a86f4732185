/*
 * Maintains a tree of transforms that store only local values. World values are worked out on
 * demand by recursing up to the root, and the world setters convert to local space and hand over
 * to the local setters. Each link is held twice, in the child's parent_ and in the parent's
 * children_, and both sides must change together. Changes are reported to the change tracker, and
 * a new parent also to the World.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
void TouchIfChanged(bool changed) {
    if (changed)
        ChangeTracker::Touch();
}
}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    TouchIfChanged(!(localPosition_ == p));
    localPosition_ = p;
}

void Transform::SetLocalRotation(Quaternion q) {
    TouchIfChanged(!(localRotation_ == q));
    localRotation_ = q;
}

void Transform::SetLocalScale(Vector3 s) {
    TouchIfChanged(!(localScale_ == s));
    localScale_ = s;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Uses the virtual localPosition(), not the field, so that a RectTransform contributes its
    // laid-out position.
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) {
    // The local setter is virtual too: a RectTransform turns the result into an anchoredPosition.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse must stand on the left; quaternion
    // products do not commute.
    SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is inexact for a rotated child of an
    // unevenly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point and the object's own rotation turn by the same q, so the object
    // keeps the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 forward = worldPoint - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (forward.magnitude() < 1e-6f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

// Unlinks both sides and keeps the order of the remaining siblings. It reports nothing; that is
// left to the caller.
void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent. A
    // cycle would keep root() and the world getters from ever ending.
    if (newParent && newParent->IsChildOf(this)) {
        throw std::invalid_argument("SetParent: " + gameObject()->path() +
                                    " cannot become a child of its own descendant " +
                                    newParent->gameObject()->path());
    }
    // Read before the links change, because the world pose follows the old parent chain and the
    // World is given the earlier active state.
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    Scene* oldScene = go->scene();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
    } else {
        go->scene_ = oldScene;  // a new root stays in the scene it was in
    }
    OnParentChanged();
    if (worldPositionStays) {
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Local scale is world scale over parent scale, so 6 under a parent of 2 becomes 3. On an
        // axis where the parent's scale is 0 the world value is kept, as no local scale could
        // restore it.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetPosition(worldPos);
    }
    // Needed even when the local values stay the same, since a new parent can move the object in
    // the world; it also covers the direct write to localScale_.
    ChangeTracker::Touch();
    World::Get().OnActiveChanged(go, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("GetChild(" + std::to_string(index) + ") of " + gameObject()->path() +
                                " with " + std::to_string(childCount()) + " children");
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    // A root reports 0, whatever other roots there are.
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The transform is already out of the list, so the index is its final place. With three
    // children, 10 is clamped to 2, the last position.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    ChangeTracker::Touch();
}

// Walks down one name at a time: "Arm/Hand" looks for Arm among the children, then for Hand under
// it. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : t->children_) {
            // Takes the first living match and never goes back: if two children are called Arm and
            // only the second has a Hand, "Arm/Hand" gives null.
            if (c->gameObject()->alive() && c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        t = next;
        // A trailing slash leaves an empty rest and ends the walk, so "Arm/" finds Arm.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
