#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Fades the overview's grid sprites (tagged "WORLD1 GRID") as the world-1 camera turns away from
// its start: full alpha near yaw 0, a 2.5 times fainter grid between 20 and 250 degrees, blended
// over interpolAngle degrees at both ends. On the world-1 camera.
class World1Camera : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> world1GridArr;
    engine::Color originalColor;
    float originalAlpha = 1.0f;
    float interpolAngle = 20.0f;
    float denominator = 2.5f;
    bool gridExist = false;
    // The faded or the full alpha is in place and need not be applied again.
    bool fixAtHalf = false;
    bool fixAtFull = true;

protected:
    void Start() override;
    void Update() override;

private:
    void SetGridAlpha(float alpha);
};

}  // namespace game
