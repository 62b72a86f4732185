/*
 * Answers which enabled colliders contain a point by walking one shared list that Collider2D fills
 * and empties. The cheap layer test runs before each shape test.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Layers.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {
// Colliders leave in OnDisable, which runs before they are marked dead, so every entry is alive.
InstanceList<Collider2D>& enabledColliders() {
    static InstanceList<Collider2D> colliders;
    return colliders;
}

// The range check must come before the shift, since a negative shift is undefined. Mask 5 has bits
// 0 and 2 set, so layer 1 is refused.
bool InMask(const Collider2D* c, uint32_t layerMask) {
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < Layers::COUNT && (layerMask >> layer & 1u) != 0;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : enabledColliders().items()) {
        if (InMask(c, layerMask) && c->OverlapPoint(point))
            hits.push_back(c);
    }
    return hits;
}

// Walks in the same order as OverlapPointAll but stops at the first hit, so it builds no list.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    for (Collider2D* c : enabledColliders().items()) {
        if (InMask(c, layerMask) && c->OverlapPoint(point))
            return c;
    }
    return nullptr;
}

void Physics2D::Add(Collider2D* collider) {
    enabledColliders().Add(collider);
}

void Physics2D::Remove(Collider2D* collider) {
    enabledColliders().Remove(collider);
}

}  // namespace engine
