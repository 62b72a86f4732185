/*
 * Each frame the grid corner farthest from the split is projected to pixels, the label is laid out
 * there in pixels, and the result is converted back twice: through the world's camera for the
 * sprite and through the UI camera for the touch target. Pressing the target takes the touch lock
 * and starts the peek; releasing it or disabling the object ends both.
 */
#include "game/input/ViewLabel.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "game/common/ReferenceScreen.h"
#include "game/common/SceneNames.h"
#include "game/input/OverviewPeek.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"

namespace game {

namespace {
// Leaves an unchanged transform alone, so a still view causes no writes.
void MoveIfMoved(engine::Transform& t, engine::Vector3 position) {
    if (t.position() != position)
        t.SetPosition(position);
}
}  // namespace

void ViewLabel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("label", label);
    v("worldNum", worldNum);
    v("labelHeight", labelHeight);
    v("margin", margin);
}

void ViewLabel::Start() {
    if (!label)
        throw std::runtime_error(DebugName() + ": label is not set");
    st_ = &RequireOn<ScreenTouch>(GAME_MANAGER, *this);
    vp_ = &RequireOn<Viewport>(GAME_MANAGER, *this);
    // Optional, unlike the other lookups: without it a press still holds the touch lock but shows
    // nothing.
    peek_ = RequireWorldCamera(1, *this).GetComponent<OverviewPeek>();
    UICamera_ = &RequireOn<engine::Camera>(UI_CAMERA, *this);
    // The conversion to UI space supplies only x and y; the depth comes from the canvas.
    floatingPosZ_ = RequireObject(MAIN_CANVAS, *this).transform()->position().z;
}

void ViewLabel::LateUpdate() {
    engine::Camera* cam = vp_->WorldCamera(worldNum);
    const engine::Sprite* sprite = label->sprite().get();
    engine::Transform* world = cam ? cam->transform()->parent() : nullptr;
    if (!world || !sprite)
        return;
    const engine::Rect quadrant = cam->pixelRect();
    const engine::Rect bounds = sprite->bounds();
    // Both heights are divisors further down.
    if (quadrant.height <= 0.0f || bounds.height <= 0.0f)
        return;
    // The corner away from the split: the split handle sits on the split.
    const engine::Vector2 split{vp_->vpCenter.x * static_cast<float>(engine::Screen::width),
                                vp_->vpCenter.y * static_cast<float>(engine::Screen::height)};
    // A quadrant whose centre lies right of the split uses its right side: with the split at 540,
    // one from 540 to 1040 has its centre at 790.
    const bool right = quadrant.x + quadrant.width / 2.0f > split.x;
    const bool top = quadrant.y + quadrant.height / 2.0f > split.y;
    const float s = ScreenRatios::Current().sx;
    // The width follows from the sprite's own proportions; s turns reference pixels into screen
    // pixels.
    const float height = labelHeight * s, width = height * bounds.width / bounds.height, gap = margin * s;
    // Just outside the playing area's corner, level with its side, and always inside the quadrant:
    // clear of the cells while the grid is in view, in the quadrant's corner when it is not.
    const auto g = static_cast<float>(ScreenTouch::GRID_SIZE);
    // The grid spans 0 to GRID_SIZE on x and y from the world's origin.
    const engine::Vector3 cornerWorld =
        world->position() + engine::Vector3{right ? g : 0.0f, top ? g : 0.0f, 0.0f};
    const engine::Vector3 corner = cam->WorldToScreenPoint(cornerWorld);
    float left = right ? corner.x - width : corner.x;
    float bottom = top ? corner.y + gap : corner.y - gap - height;
    left = std::clamp(left, quadrant.x + gap, quadrant.x + quadrant.width - gap - width);
    bottom = std::clamp(bottom, quadrant.y + gap, quadrant.y + quadrant.height - gap - height);
    const engine::Vector2 centre{left + width / 2.0f, bottom + height / 2.0f};

    // Orthographic size is half the view's height: size 5 over 500 pixels is 0.02 units per pixel.
    // A label 26 pixels tall then needs 0.52 units, and a sprite 1.3 units tall gets scale 0.4.
    const float unitsPerPixel = 2.0f * cam->orthographicSize() / quadrant.height;
    const float scale = height * unitsPerPixel / bounds.height;
    engine::Transform& shown = *label->transform();
    const engine::Vector3 at = cam->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    MoveIfMoved(shown, {at.x, at.y, shown.position().z});
    if (shown.localScale() != engine::Vector3{scale, scale, 1.0f})
        shown.SetLocalScale({scale, scale, 1.0f});

    // The target: the label and the margin around it, but nothing towards the cells.
    const float hitLeft = left - gap, hitRight = left + width + gap;
    const float hitBottom = top ? bottom : bottom - gap,
                hitTop = top ? bottom + height + gap : bottom + height;
    const engine::Vector2 hitCentre{(hitLeft + hitRight) / 2.0f, (hitBottom + hitTop) / 2.0f};
    const engine::Vector3 ui = UICamera_->ScreenToWorldPoint({hitCentre.x, hitCentre.y, 0.0f});
    MoveIfMoved(*transform(), {ui.x, ui.y, floatingPosZ_});
    if (engine::RectTransform* rt = gameObject()->rectTransform()) {
        // Back to reference pixels: at s = 1.5 the label is 39 pixels and the margin 9, so the
        // target's 48 pixels become 32.
        const engine::Vector2 size{(hitRight - hitLeft) / s, (hitTop - hitBottom) / s};
        if (rt->sizeDelta() != size)
            rt->SetSizeDelta(size);
    }
}

void ViewLabel::OnPointerDown(engine::PointerEventData& eventData) {
    // The lock is tried first, so a second finger or a blocked stage starts no peek.
    if (lock_.Take(st_, eventData.pointerId) && peek_)
        peek_->Begin(worldNum);
}

void ViewLabel::OnPointerUp(engine::PointerEventData& eventData) {
    // Another pointer's release must not end a hold it did not begin.
    if (!lock_.HeldBy(eventData.pointerId))
        return;
    lock_.Release();
    if (peek_)
        peek_->End();
}

// Ends a hold when the object is disabled in mid-press, so touch does not stay locked. A release
// arriving later finds the lock free and does nothing.
void ViewLabel::OnDisable() {
    if (!lock_.held())
        return;
    lock_.Release();
    if (peek_)
        peek_->End();
}

}  // namespace game
