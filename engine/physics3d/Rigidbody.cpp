/*
 * Moves a body by one fixed step and stops it on a box top. FixedUpdate updates the velocity,
 * moves the transform, and lets Land compare the bottom before and after the move with the enabled
 * boxes.
 */
#include "engine/physics3d/Rigidbody.h"
#include "engine/core/GameObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace engine {

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    if (value)
        velocity = {};
}

void Rigidbody::FixedUpdate() {
    if (isKinematic)
        return;
    const float dt = Time::fixedDeltaTime;
    if (useGravity)
        velocity = velocity + gravity * dt;
    if (velocity.x == 0.0f && velocity.y == 0.0f && velocity.z == 0.0f)
        return;
    auto* own = GetComponent<BoxCollider>();
    const bool colliding = own && own->isActiveAndEnabled();
    // Must be read before the move, as worldMin follows the transform.
    const float previousBottom = colliding ? own->worldMin().y : 0.0f;
    transform()->SetPosition(transform()->position() + velocity * dt);
    if (colliding && velocity.y < 0.0f && Land(*own, previousBottom))
        velocity = {};
}

bool Rigidbody::Land(const BoxCollider& own, float previousBottom) {
    const Vector3 lo = own.worldMin();
    const Vector3 hi = own.worldMax();
    bool landed = false;
    // Starts at the new bottom and rises to the highest top crossed: falling from 1.0 to 0.4 past
    // tops at 0.5 and 0.9 ends at 0.9, a lift of 0.5.
    float top = lo.y;
    for (const BoxCollider* other : BoxCollider::enabledColliders()) {
        if (other == &own || other->gameObject() == gameObject())
            continue;
        const Vector3 olo = other->worldMin();
        const Vector3 ohi = other->worldMax();
        const bool overlapsGround = lo.x < ohi.x && hi.x > olo.x && lo.z < ohi.z && hi.z > olo.z;
        // Crossed the other's top in this step, from above it.
        if (overlapsGround && previousBottom >= ohi.y - 1e-4f && lo.y < ohi.y && ohi.y >= top) {
            top = ohi.y;
            landed = true;
        }
    }
    if (landed)
        transform()->SetPosition(transform()->position() + Vector3{0.0f, top - lo.y, 0.0f});
    return landed;
}

void Rigidbody::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("velocity", velocity);
}

}  // namespace engine
