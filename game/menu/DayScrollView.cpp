/*
 * Glides the strip of day buttons to the chosen day. Awake measures the two ends of the travel
 * from the button list, SetDestination picks a point between them, and FixedUpdate closes part of
 * the remaining distance at each step until a press clears autoScrolling.
 */
#include "game/menu/DayScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/DaySelectionButton.h"
#include "game/menu/StageSelectionList.h"

namespace game {

void DayScrollView::Awake() {
    engine::Transform* up = transform()->parent();
    up = up ? up->parent() : nullptr;
    // The list is looked for two levels up, and only when none is set yet.
    if (!stageSelList && up)
        stageSelList = up->gameObject()->GetComponent<StageSelectionList>();
    if (!stageSelList || !content)
        return;
    const auto& buttons = stageSelList->daySelButtonList;
    buttonNum = static_cast<int>(buttons.size());
    startPos = content->anchoredPosition().x;
    if (buttonNum > 1 && buttons.front() && buttons.back())
        endPos = buttons.front()->gameObject()->rectTransform()->anchoredPosition().x -
                 buttons.back()->gameObject()->rectTransform()->anchoredPosition().x - startPos;
}

void DayScrollView::OnEnable() {
    if (stageSelList)
        SetDestination(stageSelList->curDay);
}

void DayScrollView::SetDestination(int day) {
    // A strip of one day has nowhere to scroll.
    destination = buttonNum > 1 ? startPos + (endPos - startPos) / static_cast<float>(buttonNum - 1) *
                                                 static_cast<float>(day)
                                : startPos;
    autoScrolling = true;
}

void DayScrollView::FixedUpdate() {
    if (!autoScrolling || !content)
        return;
    engine::Vector2 p = content->anchoredPosition();
    // At the default interpolation of 0.1, a distance of 100 shrinks to 90, then 81, and so on.
    // The approach never lands exactly, so the threshold ends the movement; autoScrolling stays
    // set, and a new destination or a shifted strip moves again.
    if (std::fabs(p.x - destination) > threshold) {
        p.x += (destination - p.x) * interpolation;
        content->SetAnchoredPosition(p);
    }
}

void DayScrollView::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("content", content);
    v("threshold", threshold);
    v("interpolation", interpolation);
}

}  // namespace game
