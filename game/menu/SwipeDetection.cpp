/*
 * Turns horizontal drags and wheel steps into page changes of a stage list. Both inputs end in
 * OnSwiped with -1 or +1, which drops targets outside the day range and otherwise moves the list
 * and then the day strip. Start has to run first, as it fixes the page count and the drag
 * threshold.
 */
#include "game/menu/SwipeDetection.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/menu/DayScrollView.h"
#include "game/menu/StageSelectionList.h"

namespace game {

void SwipeDetection::Start() {
    engine::Transform* parent = transform()->parent();
    if (!stageSelList && parent)
        stageSelList = parent->gameObject()->GetComponent<StageSelectionList>();
    if (!dayScrollView && parent)
        if (engine::Transform* strip = parent->Find("Day Selection Panel/Day Scroll View"))
            dayScrollView = strip->gameObject()->GetComponent<DayScrollView>();
    buttonNum = stageSelList ? static_cast<int>(stageSelList->daySelButtonList.size()) : 0;
    // In pixels: 216 on a screen 1080 wide, and a drag of exactly that length turns nothing.
    threshold = static_cast<float>(engine::Screen::width) / 5.0f;
}

void SwipeDetection::OnBeginDrag(engine::PointerEventData& eventData) {
    lastPosition = eventData.pressPosition;
}

void SwipeDetection::OnEndDrag(engine::PointerEventData& eventData) {
    if (!interactable)
        return;
    const float dx = eventData.position.x - lastPosition.x;
    if (dx > threshold)
        OnSwiped(-1);
    else if (dx < -threshold)
        OnSwiped(+1);
}

void SwipeDetection::OnSwiped(int direction) {
    if (!stageSelList)
        return;
    const int target = stageSelList->curDay + direction;
    // With 5 buttons the last page is 4; a swipe on from there gives 5 and is dropped.
    if (target < 0 || target >= buttonNum)
        return;
    stageSelList->OnDayButtonClicked(target);
    if (dayScrollView)
        dayScrollView->SetDestination(target);
}

void SwipeDetection::Update() {
    const engine::Vector2 wheel = engine::Input::mouseScrollDelta();
    if (!interactable || (wheel.x == 0.0f && wheel.y == 0.0f))
        return;
    // lastWheelTurn_ starts at -1, so the first wheel step passes at once.
    if (lastWheelTurn_ >= 0 && engine::Time::time - lastWheelTurn_ < WHEEL_REPEAT)
        return;
    lastWheelTurn_ = engine::Time::time;
    // Down or right shows the next day, as a swipe to the left does.
    OnSwiped(wheel.y < 0.0f || wheel.x > 0.0f ? +1 : -1);
}

}  // namespace game
