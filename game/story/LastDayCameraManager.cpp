/*
 * Turns the camera's position around the world origin into a blur strength each frame.
 * GetEffectAmount finds the bearing and Falloff turns its distance from the target into a share,
 * which Update scales into blur size and iterations.
 */
#include "game/story/LastDayCameraManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void LastDayCameraManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("targetAngle", targetAngle);
    v("width", width);
    v("affectBothSides", affectBothSides);
    v("effectMode", effectMode);
    v("blurOpt", blurOpt);
    v("blurSizeMultiplier", blurSizeMultiplier);
    v("blurIterMultiplier", blurIterMultiplier);
}

float LastDayCameraManager::Falloff(float d) const {
    if (d >= width)
        return 0.0f;
    // Callers pass an absolute value, so getting past the check means width is positive and r is
    // below 1. At half the width, Linear gives 0.5, Square 0.25 and Cosine about 0.71.
    const float r = d / width;
    switch (effectMode) {
        case LastDayEffectMode::Square:
            return (1.0f - r) * (1.0f - r);
        case LastDayEffectMode::Cosine:
            return std::abs(std::cos(r * std::numbers::pi_v<float> / 2.0f));
        case LastDayEffectMode::Linear:
            break;
    }
    return 1.0f - r;
}

float LastDayCameraManager::GetEffectAmount() const {
    const engine::Vector3 p = transform()->position();
    // The angle between (0, 0, -1) and the camera's position on the ground plane, 0 to 180 degrees.
    const float ground = std::sqrt(p.x * p.x + p.z * p.z);
    // Rounding can push the ratio just past 1, where acos has no result, hence the clamp.
    const float h =
        ground > 0.0f ? std::acos(std::clamp(-p.z / ground, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>
                      : 0.0f;
    float amount = Falloff(std::abs(targetAngle - (p.x >= 0.0f ? h : -h)));
    // The opposite side counts bearings from 0 to 360 so that they run on smoothly through 180.
    // With targetAngle 0, negative x and h 170, the distance is |180 - 190| = 10.
    if (affectBothSides)
        amount += Falloff(std::abs(targetAngle + 180.0f - (p.x >= 0.0f ? h : 360.0f - h)));
    return std::min(1.0f, amount);
}

void LastDayCameraManager::Update() {
    if (!blurOpt)
        return;
    const float amount = GetEffectAmount();
    if (amount <= 0.01f) {
        if (blurOpt->enabled())
            blurOpt->SetEnabled(false);
        return;
    }
    if (!blurOpt->enabled())
        blurOpt->SetEnabled(true);
    blurOpt->blurSize = amount * blurSizeMultiplier;
    // The cast drops the fraction: amount 0.5 times 5 gives 2 iterations.
    blurOpt->iterations = static_cast<int>(amount * blurIterMultiplier);
}

}  // namespace game
