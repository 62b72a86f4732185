#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/ReferenceScreen.h"
#include "game/input/MouseEventStatus.h"
#include "game/input/TouchSwitch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/PuzzleSeams.h"

namespace engine {
class Camera;
}

namespace game {

class GoalManager;

// Turns raw touches on the four-world square into puzzle actions: a tap in a goal world selects the
// item under the finger (cycling through a stack on repeated taps), a drag there pans that world's
// camera, a drag in world 1 orbits the overview camera around "Focus", and a pinch zooms a goal
// world. A double tap on a goal world's empty space, or the middle mouse button over it, puts that
// world's view back as the scene placed it. isTouchEnabled is the stage-wide input lock. On "Game
// Manager"; its frame step runs in LateUpdate, after the UI events and every Update of the frame.
class ScreenTouch : public engine::Behaviour, public ItemSelection {
public:
    static constexpr float CAM_MIN_POS = 1.5f;
    static constexpr float CAM_MAX_POS = 8.5f;
    static constexpr float CAM_MIN_SIZE = 2.0f;
    static constexpr float CAM_MAX_SIZE = 8.0f;
    static constexpr int GRID_SIZE = game::GRID_SIZE;
    static constexpr float BASE_SCREEN_WIDTH = REFERENCE_SCREEN_WIDTH;
    static constexpr float BASE_SCREEN_HEIGHT = REFERENCE_SCREEN_HEIGHT;
    static constexpr double DOUBLE_TAP_SECONDS = 0.35;
    static constexpr float DOUBLE_TAP_SCREEN_SHARE = 0.06f;  // of the screen's shorter side
    static constexpr int MIDDLE_BUTTON = 2;

    TouchSwitch isTouchEnabled = true;
    bool isGuideOpened = false;
    bool touchStatusInitialized = false;
    int lastTouchedQuadrant = 5;
    float lastDualTouchDist = 0.0f;  // pixels between two fingers in the last pinch frame; 0: no pinch
    float pivotSafeDist = 90.0f;     // pixels; scaled to the screen when the scene starts
    bool successiveTouchEnabled = true;
    MouseEventStatus curMouseStatus = MouseEventStatus::NONE;
    engine::Vector2 mousePos;
    engine::Vector2 lastPos;
    engine::Ref<engine::GameObject> focus;
    engine::Ref<Viewport> vp;
    engine::Ref<GoalManager> gm;
    bool isItemMoving = false;
    engine::Ref<engine::GameObject> curSelectedItem;
    std::vector<engine::Ref<engine::Collider2D>> lastHit2dList;
    int lastHit2dIndex = 0;
    bool isGameOver = false;
    bool shouldCheckGoal = false;

    // Pointer input from UI elements (the viewport panel, shelf slots, SetMouseStatusOnDown).
    void OnMouseEvent(engine::Vector3 eventPosition, bool isDone);
    // Deselects the selected item, gives it back to its shelf slot and destroys it at once.
    void ReturnCurSeletctedItemToShelf();
    // Whether two hit lists hold the same stack: the same names, tags and positions in any order.
    static bool CompareTwoLists(const std::vector<engine::Ref<engine::Collider2D>>& list1,
                                const std::vector<engine::Ref<engine::Collider2D>>& list2);
    engine::GameObject* CurSelectedItem() const override { return curSelectedItem; }
    bool IsGameOver() const override { return isGameOver; }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void HandleRelease();
    void HandlePointer();
    void HandleTouches();
    void FirstTouch(engine::Vector2 p);
    void SuccessiveTouch(engine::Vector2 c);
    void Pinch(engine::Vector2 finger0, engine::Vector2 finger1);
    void SelectInGoalWorld(engine::Vector2 p);
    void TestHandles(engine::Camera& cam, engine::Vector2 p);
    void Deselect();
    // A tap on empty space of a goal world: true when it is the second of a double tap there.
    bool SecondTapOnEmptySpace(engine::Vector2 p);
    // How far apart (pixels) the two taps of a double tap may be.
    static float DoubleTapReach();
    void Orbit(float dx);
    void Pan(engine::Vector2 delta);
    std::vector<engine::Ref<engine::Collider2D>> ItemsUnder(engine::Vector2 p, engine::Camera& cam) const;

    // Each raise of the frame rate is lowered exactly once: releases while nothing was raised
    // (a tap beside a handle, outside the square, or the unlock after a script) ask for nothing.
    void RequestSmooth();
    void ReleaseSmooth();
    FrameRateRaise touchRate_;  // from the first touch to the last one's end
    double lastEmptyTapTime_ = -1.0;
    engine::Vector2 lastEmptyTapPos_;
    int lastEmptyTapQuadrant_ = Viewport::NO_QUADRANT;
};

}  // namespace game
