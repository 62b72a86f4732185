/*
 * Keeps a handle's picture over a point of the bound item. Start looks up the stage's objects once
 * and records the reference scale and camera size. LateUpdate then hides an unbound handle, or
 * carries the subclass's point through the world's camera to the screen and through the UI camera
 * to the UI layer. Subclasses supply the point, side and start scale, and use WorldPointUnder and
 * CheckGoal in their drags.
 */
#include "game/input/OnScreenHandle.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"

namespace game {

void OnScreenHandle::Start() {
    if (transform()->childCount() > 0) {
        childImage = transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        if (childImage)
            childImage->SetColor(Item::selectedItemColor);
    }
    parentImage = GetComponent<engine::Image>();
    if (!parentImage)
        ThrowMissingComponent(gameObject()->name, "Image", *this);
    st = &RequireOn<ScreenTouch>(GAME_MANAGER, *this);
    // May stay null; CheckGoal tests for that.
    gm = RequireObject(GAME_MANAGER, *this).GetComponent<GoalManager>();
    UICamera = &RequireOn<engine::Camera>(UI_CAMERA, *this);
    floatingPosZ = RequireObject(ITEM_FLOATING_CANVAS, *this).transform()->position().z;
    // Writes through the reference into the subclass's own field.
    StartScale() = transform()->localScale();
    const engine::Camera& world2 = RequireWorldCamera(2, *this);
    defaultCameraSize = world2.orthographicSize();
    defaultViewportSize = world2.rect().height;
}

bool OnScreenHandle::GetActive() const {
    return parentImage && parentImage->enabled();
}

// Switches the images and not the object, so the handle itself stays active and LateUpdate can
// show it again.
void OnScreenHandle::ChangeActive(bool active) {
    if (parentImage)
        parentImage->SetEnabled(active);
    if (childImage)
        childImage->SetEnabled(active);
}

void OnScreenHandle::LateUpdate() {
    if (!maySetActive || !curCam || !curItem) {
        if (GetActive())
            ChangeActive(false);
        return;
    }
    const engine::Vector3 p = HandlePoint();
    const engine::Vector3 screen = curCam->WorldToScreenPoint(p);
    ApplyRotation();

    // With defaults of 6 and 0.5, a camera size of 3 at height 0.5 gives zoom 2 and a scale factor
    // of 1.5. Size 12 gives zoom 0.5 and 0.75, which is raised to 1.
    const float zoom =
        defaultCameraSize / curCam->orthographicSize() * curCam->rect().height / defaultViewportSize;
    // Zoomed out or squeezed by the split, a handle keeps its authored size so it stays easy to hit.
    transform()->SetLocalScale(StartScale() * std::max((zoom + 1.0f) / 2.0f, 1.0f));

    const engine::Vector3 ui = UICamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::Vector2 half = gameObject()->rectTransform()->rect().size() * 0.5f;
    // Read after SetLocalScale, so that the shift below uses this frame's size. A side of (0, -1)
    // moves the handle down by half its drawn height.
    const engine::Vector3 scale = transform()->lossyScale();
    const engine::Vector2 side = OutwardSide();
    transform()->SetPosition(
        {ui.x + side.x * half.x * scale.x, ui.y + side.y * half.y * scale.y, floatingPosZ});

    // Tests the item's point, not the shifted handle. A point exactly on the view's edge counts as
    // outside.
    const engine::Vector3 v = curCam->WorldToViewportPoint(p);
    const bool inView = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    if (inView != GetActive())
        ChangeActive(inView);
}

engine::Vector2 OnScreenHandle::WorldPointUnder(engine::Vector2 screenPoint) const {
    return curCam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).xy();
}

void OnScreenHandle::CheckGoal() {
    if (gm)
        gm->CheckGoalAchieved(true, true);
}

}  // namespace game
