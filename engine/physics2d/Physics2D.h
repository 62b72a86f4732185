#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {

class Collider2D;

// Point queries over the colliders that are enabled on active objects. Colliders join the query set
// when they are enabled and leave it when disabled or destroyed, so a query never walks the scene.
// Results come in the creation order of the colliders, whatever was enabled or disabled since.
class Physics2D {
public:
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    // Every collider containing the point (boundary included) whose object's layer is in the mask.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    // The first of those, or null.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = ALL_LAYERS);

private:
    friend class Collider2D;
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
};

}  // namespace engine
