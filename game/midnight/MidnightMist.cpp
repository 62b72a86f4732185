/*
 * Adjusts a particle system's shape scale and particle limit at start, from the screen size
 * relative to the reference screen, blending each result with the scene's own value by
 * `multiplier`.
 */
#include "game/midnight/MidnightMist.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/ReferenceScreen.h"

namespace game {

void MidnightMist::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("multiplier", multiplier);
}

void MidnightMist::Start() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles)
        return;
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    const engine::Vector3 s = particles->shape.scale;
    const engine::Vector3 target{std::max(1.0f, w / REFERENCE_SCREEN_WIDTH) * s.x,
                                 std::max(1.0f, h / REFERENCE_SCREEN_HEIGHT) * s.y, s.z};
    // A linear blend: on a screen twice the reference width, multiplier 0.5 gives 0.5 * s.x + 0.5
    // * 2 * s.x, or 1.5 * s.x.
    particles->shape.scale = s * (1.0f - multiplier) + target * multiplier;
    const float m = static_cast<float>(particles->main.maxParticles);
    // The square root makes the count follow linear size: a quarter of the reference area keeps
    // half the particles.
    const float thinned = m * std::min(1.0f, std::sqrt(w * h / REFERENCE_SCREEN_AREA));
    particles->main.maxParticles = static_cast<int>((1.0f - multiplier) * m + multiplier * thinned);
}

}  // namespace game
