#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"
#include "game/puzzle/PuzzleSeams.h"

namespace game {

// The square of the four worlds and its split. World 1 (the overview) is top left, the goal worlds 2,
// 3 and 4 (top, left and front views) top right, bottom left and bottom right. The square is laid
// out from "Viewport Panel", authored for a 1080 x 1920 screen; the split starts at the screen centre
// and moves only when the player drags the split handle. Lives on "Game Manager".
class Viewport : public engine::Behaviour, public GoalWorldSwitches {
public:
    // Quadrant numbers: 1..4 the worlds, 5 outside the square or a disabled goal world.
    static constexpr int NO_QUADRANT = 5;

    float margin = 0.02f;      // share of the screen width left free on each side of the square
    float w = 0.0f;            // the square's width, as a share of the screen width
    float h = 0.0f;            // its height, as a share of the screen height
    engine::Vector2 vpOrigin;  // lower-left corner, normalised screen units
    engine::Vector2 vpCenter;  // the split point, normalised screen units
    engine::Ref<engine::Camera> cam1;
    engine::Ref<engine::Camera> cam2;
    engine::Ref<engine::Camera> cam3;
    engine::Ref<engine::Camera> cam4;
    // Per stage: a disabled goal world is not checked and takes no touches.
    bool enableWorld2 = true;
    bool enableWorld3 = true;
    bool enableWorld4 = true;

    void InitViewports();
    // Moves the split to `newCenter` (screen pixels) and lays the four camera rectangles around it.
    void ResizeViewport(engine::Vector2 newCenter);
    int GetQuadrant(engine::Vector2 touchPos) const;
    // The camera of world 1..4.
    engine::Camera* WorldCamera(int worldNum) const;
    // Puts goal world 2..4's camera back as the scene placed it: its pan and its zoom undone.
    void ResetWorldView(int worldNum);
    bool IsWorldEnabled(int worldNum) const override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // The canvas may not be laid out yet when this wakes; Start lays the square out again.
    void Awake() override;
    void Start() override { InitViewports(); }

private:
    struct RestingView {
        engine::Vector3 localPosition;
        float orthographicSize = 0.0f;
    };
    std::array<RestingView, 3> restingViews_;  // worlds 2..4 as the scene placed them
};

}  // namespace game
