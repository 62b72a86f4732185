#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// Position, rotation and scale of an object relative to its parent, and the parent/child links.
// World values are computed on demand from the chain of parents.
class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 delta) { SetLocalPosition(localPosition() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local values
    // are kept and the object moves with its new parent. Null parent: a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }

    // A descendant by "Child/Grandchild" names, inactive ones included; null if there is none.
    Transform* Find(std::string_view path) const;

protected:
    // The parent's rect changed or the transform was reparented: rect transforms recompute.
    virtual void OnParentChanged() {}
    Vector3 localPosition_;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
