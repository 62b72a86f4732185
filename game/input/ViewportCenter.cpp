/*
 * Lets the player drag the split point inside a pixel rectangle that Start works out once from the
 * Viewport's origin and size, so those must be set by then. A press takes the touch lock, and a
 * drag begins only for the pointer that holds it. Each movement goes through MoveHandle, which
 * clamps the point, places the handle and hands the same point to the Viewport. The border lines
 * are not moved by the drag itself: Update copies the handle's position to them.
 */
#include "game/input/ViewportCenter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"

namespace game {

namespace {
engine::RectTransform* RequireRect(std::string_view name, const engine::Component& who) {
    engine::RectTransform* rt = RequireObject(name, who).rectTransform();
    if (!rt)
        ThrowMissingComponent(name, "RectTransform", who);
    return rt;
}
}  // namespace

void ViewportCenter::Start() {
    st = &RequireOn<ScreenTouch>(GAME_MANAGER, *this);
    vp = &RequireOn<Viewport>(GAME_MANAGER, *this);
    const auto screenW = static_cast<float>(engine::Screen::width);
    const auto screenH = static_cast<float>(engine::Screen::height);
    // With a screen 1080 pixels wide, w at 0.96 and vpOrigin.x at 0.02, the margin is 207.36
    // pixels, minX 228.96 and maxX 851.04.
    vpCenterMargin = vp->w * screenW * VP_CENTER_MARGIN_PCT;
    // The same pixel margin on both axes: the square is square in pixels.
    minX = vp->vpOrigin.x * screenW + vpCenterMargin;
    maxX = vp->vpOrigin.x * screenW + vp->w * screenW - vpCenterMargin;
    minY = vp->vpOrigin.y * screenH + vpCenterMargin;
    maxY = vp->vpOrigin.y * screenH + vp->h * screenH - vpCenterMargin;
    horziontalBorder = RequireRect("Viewport Border Horizontal", *this);
    verticalBorder = RequireRect("Viewport Border Vertical", *this);
    SOUND_SELECT = engine::Resources::Load<engine::AudioClip>(SOUND_SELECT_PATH);
    asrc = GetComponent<engine::AudioSource>();
    UICamera = &RequireOn<engine::Camera>(UI_CAMERA, *this);
    floatingPosZ = RequireObject(MAIN_CANVAS, *this).transform()->position().z;
}

// Each line follows the handle on one axis only: the horizontal one takes its height, the vertical
// one its x.
void ViewportCenter::Update() {
    const engine::Vector2 at = gameObject()->rectTransform()->anchoredPosition();
    horziontalBorder->SetAnchoredPosition({0.0f, at.y});
    verticalBorder->SetAnchoredPosition({at.x, 0.0f});
}

// The handle sits on the split line, which belongs to world 2: it locks touch from the press on, so
// the movement before a drag begins does not pan that world.
void ViewportCenter::OnPointerDown(engine::PointerEventData& eventData) {
    lock_.Take(st, eventData.pointerId);
    if (!asrc)
        return;
    asrc->clip = SOUND_SELECT;
    asrc->Play();
}

// During a drag the lock is left for OnEndDrag, which returns early without it and would leave
// beingDragged set and the frame rate raised.
void ViewportCenter::OnPointerUp(engine::PointerEventData& eventData) {
    if (!beingDragged && lock_.HeldBy(eventData.pointerId))
        lock_.Release();
}

void ViewportCenter::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::GameObject* mainCanvas = engine::GameObject::Find(MAIN_CANVAS);
    if (!mainCanvas || !mainCanvas->GetComponent<engine::Canvas>())
        return;
    if (!lock_.HeldBy(eventData.pointerId))
        return;
    const engine::Vector2 split{vp->vpCenter.x * static_cast<float>(engine::Screen::width),
                                vp->vpCenter.y * static_cast<float>(engine::Screen::height)};
    // Keeps the split from jumping to the finger: with the split at x 540 and the press at 550 the
    // offset is -10, so a pointer at 600 puts the split at 590.
    grabOffset_ = split - eventData.pressPosition;
    MoveHandle(eventData.position);
    dragRate_.Raise(FramerateMode::SMOOTH);
    beingDragged = true;
}

void ViewportCenter::OnDrag(engine::PointerEventData& eventData) {
    if (beingDragged && lock_.HeldBy(eventData.pointerId))
        MoveHandle(eventData.position);
}

void ViewportCenter::OnEndDrag(engine::PointerEventData& eventData) {
    // A drag whose begin was refused took neither the lock nor a frame-rate request.
    if (!beingDragged || !lock_.HeldBy(eventData.pointerId))
        return;
    lock_.Release();
    beingDragged = false;
    dragRate_.Lower();
}

void ViewportCenter::MoveHandle(engine::Vector2 pointer) {
    const engine::Vector2 at = pointer + grabOffset_;
    const engine::Vector2 p{std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)};
    engine::Vector3 world = UICamera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    engine::Transform* t = transform();
    // Only x and y come from the converted point; the depth is that of the main canvas, read in
    // Start.
    t->SetPosition({world.x, world.y, floatingPosZ});
    if (engine::Transform* parent = t->parent())
        t->SetRotation(parent->rotation());
    // Passes the clamped point, not the raw pointer, so the camera rectangles meet where the
    // handle stands.
    vp->ResizeViewport(p);
}

}  // namespace game
