/*
 * Keeps the list of enabled boxes and works out their world bounds. Bounds are computed afresh on
 * each call, so they follow a transform that has just moved.
 */
#include "engine/physics3d/BoxCollider.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

std::vector<BoxCollider*>& Enabled() {
    static std::vector<BoxCollider*> list;
    return list;
}

// The abs keeps worldMin below worldMax on a mirrored object: size 2 under scale -3 gives 3, not
// -3.
Vector3 HalfExtent(const BoxCollider& box) {
    const Vector3 s = box.transform()->lossyScale();
    return {std::abs(box.size.x * s.x) * 0.5f, std::abs(box.size.y * s.y) * 0.5f,
            std::abs(box.size.z * s.z) * 0.5f};
}

}  // namespace

Vector3 BoxCollider::worldMin() const {
    return transform()->TransformPoint(center) - HalfExtent(*this);
}
Vector3 BoxCollider::worldMax() const {
    return transform()->TransformPoint(center) + HalfExtent(*this);
}

// This is the live list, so no box may be enabled or disabled while a caller loops over it.
const std::vector<BoxCollider*>& BoxCollider::enabledColliders() {
    return Enabled();
}

void BoxCollider::OnEnable() {
    Enabled().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Enabled(), this);
}

void BoxCollider::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("center", center);
    v("size", size);
}

}  // namespace engine
