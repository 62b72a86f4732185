/*
 * Sets the opacity of the overview grid from the yaw of the camera it sits on. Start collects the
 * tagged sprites and remembers the colour of the first; Update then picks one of four yaw ranges
 * each frame. In the two blend ranges the alpha is written every frame, while in the two steady
 * ranges it is written once and a flag skips the repeats.
 */
#include "game/input/World1Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float FADED_FROM = 20.0f;  // degrees of yaw where the grid is fully faded
constexpr float FADED_UNTIL = 250.0f;
constexpr float FULL_FROM = 270.0f;  // and back at full alpha

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void World1Camera::Start() {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("WORLD1 GRID")) {
        if (auto* sr = go->GetComponent<engine::SpriteRenderer>())
            world1GridArr.emplace_back(sr);
    }
    gridExist = !world1GridArr.empty();
    if (!gridExist)
        return;
    originalColor = world1GridArr.front()->color();
    originalAlpha = originalColor.a;
}

void World1Camera::Update() {
    if (!gridExist)
        return;
    const float phi = transform()->eulerAngles().y;
    const float faded = originalAlpha / denominator;
    // With an original alpha of 1 the faded alpha is 1 / 2.5 = 0.4, so a yaw of 10 gives a blend
    // of 10 / 20 = 0.5 and an alpha of 0.7. A yaw of 260 mirrors this, as (270 - 260) / 20 is also
    // 0.5.
    if (phi > 0.0f && phi < FADED_FROM) {
        SetGridAlpha(Lerp(originalAlpha, faded, phi / interpolAngle));
        // Both flags are cleared so that the next steady range writes its exact alpha once,
        // whichever side the camera leaves by.
        fixAtHalf = fixAtFull = false;
    } else if (phi > FADED_UNTIL && phi < FULL_FROM) {
        SetGridAlpha(Lerp(originalAlpha, faded, (FULL_FROM - phi) / interpolAngle));
        fixAtHalf = fixAtFull = false;
    } else if (phi >= FADED_FROM && phi <= FADED_UNTIL) {
        if (fixAtHalf)
            return;
        SetGridAlpha(faded);
        fixAtHalf = true;
        fixAtFull = false;
    } else {  // yaw 0 or from 270 on
        if (fixAtFull)
            return;
        SetGridAlpha(originalAlpha);
        fixAtFull = true;
        fixAtHalf = false;
    }
}

void World1Camera::SetGridAlpha(float alpha) {
    // Every sprite gets the first sprite's colour, not only its alpha.
    engine::Color c = originalColor;
    c.a = alpha;
    for (const auto& sr : world1GridArr) {
        if (sr)
            sr->SetColor(c);
    }
}

}  // namespace game
