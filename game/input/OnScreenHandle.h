#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/input/TouchLock.h"
#include "game/puzzle/PuzzleSeams.h"

namespace game {

class GoalManager;
class ScreenTouch;

// What the move, delete and pivot handles share: an on-screen picture (a parent image with one child
// image) on the UI layer, bound to the selected item while it is selected. Every frame, after the
// frame's other work, a bound handle puts itself over its point of the item, scales with the world's
// zoom and hides while that point is out of the world's view. A press on a handle holds the touch
// lock, so the press neither deselects the item nor pans its world.
class OnScreenHandle : public ItemHandle {
public:
    bool maySetActive = false;
    engine::Ref<engine::Camera> curCam;
    engine::Ref<Item> curItem;
    engine::Ref<ScreenTouch> st;
    engine::Ref<GoalManager> gm;
    engine::Ref<engine::Camera> UICamera;
    float floatingPosZ = 0.0f;
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Image> parentImage;
    // The world 2 camera's zoom and quadrant height at scene start: the handle's scale 1.
    float defaultCameraSize = 0.0f;
    float defaultViewportSize = 0.0f;

    bool GetActive() const;
    void ChangeActive(bool active);

protected:
    // Every handle of the scene exists; the stage's named objects are found here.
    void Start() override;
    void LateUpdate() override;

    // The point of the item the handle stands over, in its world (z 0).
    virtual engine::Vector3 HandlePoint() const = 0;
    // The side of its point the handle stands on, in screen directions (each -1, 0 or 1): the handle
    // is drawn just outside the item there, so that a one-unit item stays in sight between its handles.
    virtual engine::Vector2 OutwardSide() const = 0;
    // The handle's local rotation while bound; pivot handles keep theirs.
    virtual void ApplyRotation() {}
    // The local scale the handle had at scene start.
    virtual engine::Vector3& StartScale() = 0;

    // The point of the item's world under a screen point, through the world's camera.
    engine::Vector2 WorldPointUnder(engine::Vector2 screenPoint) const;
    void CheckGoal();

    TouchLock lock;
};

}  // namespace game
