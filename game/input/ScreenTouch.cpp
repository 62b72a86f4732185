/*
 * Pointer events are recorded as they arrive and acted on once per frame in LateUpdate, which
 * hands the frame to the release, pointer or finger handler. The first touch fixes the quadrant
 * and decides whether the drag that follows may move a camera. Later frames apply the difference
 * between the current position and lastPos, which is updated afterwards. The selection, a running
 * pinch and a pending first tap live in fields between frames, while a blocked frame forgets the
 * touched quadrant. Start must have found the viewport and the focus before a touch is handled.
 */
#include "game/input/ScreenTouch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/input/SceneLookup.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"

namespace game {

namespace {
// Negative, so a drag to the right gives a negative angle: 100 pixels make -0.2 radians.
constexpr float ORBIT_PIXELS_PER_RADIAN = -500.0f;
// Negative, so spreading the fingers shrinks the orthographic size and zooms in.
constexpr float PINCH_PIXELS_PER_SIZE = -100.0f;
constexpr float SAME_POSITION = 1e-5f;  // the engine's tolerance for equal positions

// World 1 is the overview, which has nothing to select and no view to reset.
bool IsGoalWorld(int quadrant) {
    return quadrant >= 2 && quadrant <= 4;
}

// Null both for no object and for an object without an Item, so callers that are not sure of a
// selection test the result.
Item* ItemOf(engine::GameObject* go) {
    return go ? go->GetComponent<Item>() : nullptr;
}
}  // namespace

void ScreenTouch::Start() {
    focus = &RequireObject("Focus", *this);
    vp = GetComponent<Viewport>();
    if (!vp)
        ThrowMissingComponent(gameObject()->name, "Viewport", *this);
    // May stay null: LateUpdate then drops the goal check instead of running it.
    gm = GetComponent<GoalManager>();
    RequireWorldCamera(1, *this).transform()->LookAt(focus->transform()->position());

    // Ratio of the geometric means of the sides, which makes it independent of the screen's
    // orientation.
    const float a =
        std::sqrt(static_cast<float>(engine::Screen::width) * static_cast<float>(engine::Screen::height)) /
        std::sqrt(BASE_SCREEN_WIDTH * BASE_SCREEN_HEIGHT);
    // Smaller screens scale the distance in proportion, larger ones by half of the excess: with 90
    // pixels, a = 0.5 gives 45 and a = 2 gives 135. Both branches meet at a = 1.
    pivotSafeDist *= a <= 1.0f ? a : (a + 1.0f) / 2.0f;
}

// Only stores the position and the phase. Further events before a release turn FIRST into
// SUCCESIVE, and a release returns to NONE, which LateUpdate reads as no pointer.
void ScreenTouch::OnMouseEvent(engine::Vector3 eventPosition, bool isDone) {
    mousePos = eventPosition.xy();
    if (isDone) {
        curMouseStatus = MouseEventStatus::NONE;
    } else {
        curMouseStatus =
            curMouseStatus != MouseEventStatus::NONE ? MouseEventStatus::SUCCESIVE : MouseEventStatus::FIRST;
    }
}

void ScreenTouch::LateUpdate() {
    if (shouldCheckGoal) {
        // Cleared first: a check that throws must not run again every frame.
        shouldCheckGoal = false;
        if (gm)
            gm->CheckGoalAchieved(!isGameOver, true);
    }
    if (!isTouchEnabled || isGameOver || isGuideOpened) {
        // Input is never unblocked after the end, so no release would lower the raise later.
        if (isGameOver)
            ReleaseSmooth();
        // Without a quadrant, a finger still down when the block ends neither pans nor orbits
        // until a new touch begins.
        lastTouchedQuadrant = Viewport::NO_QUADRANT;
        // Makes HandleRelease run on the first idle frame after the block, so the frame rate is
        // lowered and an item move that was under way still gets its goal check.
        touchStatusInitialized = false;
        curMouseStatus = MouseEventStatus::NONE;
        return;
    }
    if (engine::Input::GetMouseButtonDown(MIDDLE_BUTTON)) {
        const int q = vp->GetQuadrant(engine::Input::mousePosition());
        if (IsGoalWorld(q))
            vp->ResetWorldView(q);
    }
    // Real fingers take precedence: the recorded pointer status counts only while there are none.
    if (engine::Input::touchCount() == 0) {
        if (curMouseStatus == MouseEventStatus::NONE) {
            // One release per idle period; the handlers clear the flag again when a touch arrives.
            if (!touchStatusInitialized)
                HandleRelease();
        } else {
            HandlePointer();
        }
    } else {
        HandleTouches();
    }
}

void ScreenTouch::HandleRelease() {
    lastDualTouchDist = 0.0f;
    touchStatusInitialized = true;
    if (isItemMoving) {
        shouldCheckGoal = true;  // runs at the start of the next frame step
        isItemMoving = false;
    }
    ReleaseSmooth();
}

// While an item is being moved the camera stays put, but lastPos keeps following the pointer, so a
// later drag step does not jump.
void ScreenTouch::HandlePointer() {
    touchStatusInitialized = false;
    lastDualTouchDist = 0.0f;
    if (!isItemMoving) {
        if (curMouseStatus == MouseEventStatus::SUCCESIVE) {
            SuccessiveTouch(mousePos);
        } else {
            lastTouchedQuadrant = vp->GetQuadrant(mousePos);
            FirstTouch(mousePos);
            // The press is used up here. Left at FIRST, a pointer held still would select again
            // each frame and run through the stack.
            curMouseStatus = MouseEventStatus::SUCCESIVE;
        }
    }
    lastPos = mousePos;
}

void ScreenTouch::HandleTouches() {
    // Drops a pointer status recorded alongside the fingers, so that it does not pass for a held
    // pointer once they lift.
    curMouseStatus = MouseEventStatus::NONE;
    touchStatusInitialized = false;
    const engine::Touch& finger0 = engine::Input::GetTouch(0);
    if (engine::Input::touchCount() == 1) {
        if (lastDualTouchDist != 0.0f) {
            // A pinch just ended: the remaining finger starts from here, without a jump.
            lastDualTouchDist = 0.0f;
        } else if (!isItemMoving) {
            if (finger0.phase == engine::TouchPhase::BEGAN) {
                lastTouchedQuadrant = vp->GetQuadrant(finger0.position);
                FirstTouch(finger0.position);
            } else {
                SuccessiveTouch(finger0.position);
            }
        }
        lastPos = finger0.position;
        return;
    }
    const engine::Touch& finger1 = engine::Input::GetTouch(1);
    // When the second finger lands later, the pinch keeps the quadrant chosen by the first one.
    if (finger0.phase == engine::TouchPhase::BEGAN && finger1.phase == engine::TouchPhase::BEGAN) {
        lastTouchedQuadrant = vp->GetQuadrant(finger0.position);
    }
    Pinch(finger0.position, finger1.position);
}

// Zooms by the change in finger distance since the previous frame. The first frame only stores the
// distance, since there is nothing to compare it with yet.
void ScreenTouch::Pinch(engine::Vector2 finger0, engine::Vector2 finger1) {
    const float d = engine::Vector2::Distance(finger0, finger1);
    if (lastDualTouchDist == 0.0f) {
        if (lastTouchedQuadrant != Viewport::NO_QUADRANT)
            lastDualTouchDist = d;
        return;
    }
    if (lastTouchedQuadrant == Viewport::NO_QUADRANT)
        return;
    engine::Camera* cam = vp->WorldCamera(lastTouchedQuadrant);
    // From size 5, fingers moving from 200 to 300 pixels apart give 5 + 100 / -100 = 4, kept
    // between CAM_MIN_SIZE and CAM_MAX_SIZE.
    if (cam && cam->orthographic()) {
        cam->SetOrthographicSize(
            std::clamp(cam->orthographicSize() + (d - lastDualTouchDist) / PINCH_PIXELS_PER_SIZE,
                       CAM_MIN_SIZE, CAM_MAX_SIZE));
    }
    lastDualTouchDist = d;
    lastPos = finger0;
    // The release after a pinch then asks for no goal check.
    isItemMoving = false;
    lastEmptyTapTime_ = -1.0;
}

// Starts a touch in lastTouchedQuadrant, which the caller must set first. A touch outside the goal
// worlds drops the selection.
void ScreenTouch::FirstTouch(engine::Vector2 p) {
    // Allowed by default; the selection step below may withdraw it for this touch, so this has to
    // come first.
    successiveTouchEnabled = true;
    if (IsGoalWorld(lastTouchedQuadrant)) {
        SelectInGoalWorld(p);
    } else if (curSelectedItem) {
        ItemOf(curSelectedItem)->SetIsSelected(false, false);
        isItemMoving = false;
        curSelectedItem = nullptr;
    }
    // The smooth rate is requested only when the touch can go on to move a camera; HandleRelease
    // gives it back.
    if (successiveTouchEnabled && lastTouchedQuadrant != Viewport::NO_QUADRANT)
        RequestSmooth();
}

// Needs a goal world in lastTouchedQuadrant, because the camera is dereferenced without a test.
void ScreenTouch::SelectInGoalWorld(engine::Vector2 p) {
    engine::Camera& cam = *vp->WorldCamera(lastTouchedQuadrant);
    std::vector<engine::Ref<engine::Collider2D>> hits = ItemsUnder(p, cam);
    if (hits.empty()) {
        if (curSelectedItem) {
            // Measured before Deselect, which clears the item whose handles are tested.
            TestHandles(cam, p);
            Deselect();
        }
        if (SecondTapOnEmptySpace(p)) {
            vp->ResetWorldView(lastTouchedQuadrant);
            successiveTouchEnabled = false;  // the second tap's hold does not pan the view back off
        }
        return;
    }
    lastEmptyTapTime_ = -1.0;  // a tap on an item ends any pair
    // Another tap on the same stack moves one item on: with three items the index runs 0, 1, 2, 0.
    // It is applied to the fresh hits, not to the stored list.
    if (CompareTwoLists(hits, lastHit2dList)) {
        lastHit2dIndex = (lastHit2dIndex + 1) % static_cast<int>(hits.size());
    } else {
        lastHit2dList = hits;
        lastHit2dIndex = 0;
    }
    engine::GameObject* target = hits[static_cast<size_t>(lastHit2dIndex)]->gameObject();
    // A tap that lands on the selected item again skips this and keeps it selected.
    if (curSelectedItem && curSelectedItem.get() != target) {
        TestHandles(cam, p);
        ItemOf(curSelectedItem)->SetIsSelected(false, false);
        curSelectedItem = nullptr;
    }
    curSelectedItem = target;
    ItemOf(target)->SetIsSelected(true, true);
}

std::vector<engine::Ref<engine::Collider2D>> ScreenTouch::ItemsUnder(engine::Vector2 p,
                                                                     engine::Camera& cam) const {
    const engine::Vector3 world = cam.ScreenToWorldPoint({p.x, p.y, 0.0f});
    // Limits the query to the layer named after the touched world, so colliders on other layers
    // are not picked.
    const uint32_t mask = engine::Layers::GetMask(WorldObjectName(lastTouchedQuadrant));
    std::vector<engine::Ref<engine::Collider2D>> hits;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(world.xy(), mask)) {
        engine::GameObject* go = c->gameObject();
        if (go->tag != "ITEM" || !ItemOf(go))
            continue;
        // Each item once: the first of its hit areas stands for it.
        bool seen =
            std::any_of(hits.begin(), hits.end(), [go](const auto& h) { return h->gameObject() == go; });
        if (!seen)
            hits.emplace_back(c);
    }
    return hits;
}

// On a 1080 by 1920 screen this is 0.06 * 1080 = 64.8 pixels.
float ScreenTouch::DoubleTapReach() {
    return DOUBLE_TAP_SCREEN_SHARE *
           static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
}

// Both taps must fall in the same quadrant, close in time and place; a negative time means no
// first tap is waiting. Taps on one spot at 10.0, 10.2 and 10.3 seconds return false, true and
// false.
bool ScreenTouch::SecondTapOnEmptySpace(engine::Vector2 p) {
    const double now = engine::Time::unscaledTime;
    const bool second = lastEmptyTapQuadrant_ == lastTouchedQuadrant && lastEmptyTapTime_ >= 0.0 &&
                        now - lastEmptyTapTime_ <= DOUBLE_TAP_SECONDS &&
                        engine::Vector2::Distance(p, lastEmptyTapPos_) <= DoubleTapReach();
    // A third tap starts the next pair.
    lastEmptyTapTime_ = second ? -1.0 : now;
    lastEmptyTapPos_ = p;
    lastEmptyTapQuadrant_ = lastTouchedQuadrant;
    return second;
}

// A press near a handle of the selected item must not pan the view as well. Needs a selected item.
void ScreenTouch::TestHandles(engine::Camera& cam, engine::Vector2 p) {
    if (ItemOf(curSelectedItem)->GetClosestPivotDistance(&cam, p) < pivotSafeDist)
        successiveTouchEnabled = false;
}

// The last hit list is kept, so tapping the same stack afterwards continues the cycle instead of
// starting over.
void ScreenTouch::Deselect() {
    ItemOf(curSelectedItem)->SetIsSelected(false, false);
    isItemMoving = false;
    curSelectedItem = nullptr;
}

void ScreenTouch::SuccessiveTouch(engine::Vector2 c) {
    // A press that travels is a drag, not the first tap of a pair.
    if (engine::Vector2::Distance(c, lastEmptyTapPos_) > DoubleTapReach())
        lastEmptyTapTime_ = -1.0;
    // The quadrant is the one where the touch began, so a drag across the split goes on moving the
    // same camera.
    if (!successiveTouchEnabled || lastTouchedQuadrant == Viewport::NO_QUADRANT)
        return;
    if (lastTouchedQuadrant == 1) {
        Orbit(c.x - lastPos.x);
    } else {
        Pan(c - lastPos);
    }
}

// Turns the camera around the vertical axis through its parent's origin, keeping its height and
// its distance from that axis, then aims it at the focus again.
void ScreenTouch::Orbit(float dx) {
    const float theta = dx / ORBIT_PIXELS_PER_RADIAN;
    engine::Transform* cam = vp->cam1->transform();
    const engine::Vector3 p = cam->localPosition();
    const float cosT = std::cos(theta), sinT = std::sin(theta);
    cam->SetLocalPosition({p.x * cosT - p.z * sinT, p.y, p.x * sinT + p.z * cosT});
    cam->LookAt(focus->transform()->position());
}

void ScreenTouch::Pan(engine::Vector2 delta) {
    engine::Camera& cam = *vp->WorldCamera(lastTouchedQuadrant);
    const engine::Rect r = cam.rect();
    // The quadrant's shorter side in pixels, measured on the screen's shorter side.
    const float k = static_cast<float>(std::min(engine::Screen::width, engine::Screen::height)) *
                    std::min(r.width, r.height);
    // A quadrant with no width or height would mean a division by zero below.
    if (k <= 0.0f)
        return;
    const float size = cam.orthographicSize();
    engine::Transform* t = cam.transform();
    const engine::Vector3 p = t->localPosition();
    // The camera moves against the finger, so the scene follows it: with size 5 and k = 250, 50
    // pixels to the right shift x by -1. The limits keep the camera near the grid.
    t->SetLocalPosition({std::clamp(size * delta.x / -k + p.x, CAM_MIN_POS, CAM_MAX_POS),
                         std::clamp(size * delta.y / -k + p.y, CAM_MIN_POS, CAM_MAX_POS), p.z});
}

void ScreenTouch::ReturnCurSeletctedItemToShelf() {
    Item* item = ItemOf(curSelectedItem);
    if (!item)
        return;
    item->SetIsSelected(false, true);
    item->ReturnToShelf();
    // Last use of the item: deselecting it and returning it to the shelf both need it alive.
    engine::DestroyImmediate(curSelectedItem.get());
    isItemMoving = false;
    curSelectedItem = nullptr;
    // The stored hits may refer to the destroyed item; the next tap starts a new cycle at index 0.
    lastHit2dList.clear();
    lastHit2dIndex = 0;
}

// Each entry of list2 strikes one match out of a copy of list1, and the lists agree when nothing
// remains. Striking out makes duplicates count: two equal copies need two partners.
bool ScreenTouch::CompareTwoLists(const std::vector<engine::Ref<engine::Collider2D>>& list1,
                                  const std::vector<engine::Ref<engine::Collider2D>>& list2) {
    if (list1.size() != list2.size())
        return false;
    std::vector<engine::Collider2D*> rest;
    for (const auto& c : list1) {
        if (c)
            rest.push_back(c);
    }
    for (const auto& h : list2) {
        if (!h)
            continue;
        const engine::GameObject* hgo = h->gameObject();
        const engine::Vector3 hp = h->transform()->position();
        // The last match: stacked copies of one item are interchangeable.
        auto match = std::find_if(rest.rbegin(), rest.rend(), [&](engine::Collider2D* c) {
            const engine::GameObject* go = c->gameObject();
            return go->name == hgo->name && go->tag == hgo->tag &&
                   engine::Vector3::Distance(c->transform()->position(), hp) < SAME_POSITION;
        });
        // A reverse iterator's base lies one past its element, so the next one's base is the match
        // itself: for a match at index 1, match.base() is index 2 and this is index 1.
        if (match != rest.rend())
            rest.erase(std::next(match).base());
    }
    return rest.empty();
}

void ScreenTouch::RequestSmooth() {
    if (!touchRate_.raised())
        touchRate_.Raise(FramerateMode::SMOOTH);
}

void ScreenTouch::ReleaseSmooth() {
    touchRate_.Lower();
}

void ScreenTouch::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    bool touchEnabled = isTouchEnabled;
    v("isTouchEnabled", touchEnabled);
    // Assigned only on a real change, because TouchSwitch counts each assignment and a held
    // TouchLock would take it for someone else's switch.
    if (touchEnabled != isTouchEnabled)
        isTouchEnabled = touchEnabled;
    v("pivotSafeDist", pivotSafeDist);
}

}  // namespace game
