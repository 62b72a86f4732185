/*
 * Connects one day button to its stage list and to the strip that scrolls it. A press first stops
 * any glide, and the click that follows selects the day in the list and sends the strip gliding to
 * it. The list is handed in through SetStageSelectionList, while the strip is found among the
 * parents in Start.
 */
#include "game/menu/DaySelectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/DayScrollView.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/StageSelectionList.h"

namespace game {

void DaySelectionButton::Awake() {
    if (!button)
        button = GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener([this] { OnButtonClicked(); });
}

void DaySelectionButton::Start() {
    engine::Transform* t = transform();
    // Climbs three levels and stops early at the root, in which case t is null and the strip stays
    // unset.
    for (int up = 0; up < 3 && t; ++up) t = t->parent();
    if (!dayScrollView && t)
        dayScrollView = t->gameObject()->GetComponent<DayScrollView>();
}

void DaySelectionButton::OnPointerDown(engine::PointerEventData&) {
    if (dayScrollView)
        dayScrollView->OnButtonPointerDown();
}

void DaySelectionButton::SetStageSelectionList(StageSelectionList* list) {
    stageSelList = list;
}

void DaySelectionButton::OnButtonClicked() {
    if (stageSelList)
        stageSelList->OnDayButtonClicked(day);
    if (dayScrollView)
        dayScrollView->SetDestination(day);
}

void DaySelectionButton::SetButtonStatus(bool selected) {
    // The selected day cannot be clicked again, so its background and text colour mark it instead.
    menu::SetInteractable(button, !selected);
    if (bg)
        menu::SetShown(bg->gameObject(), selected);
    if (text)
        text->SetColor(selected ? textSelectedColor : textUnselectedColor);
}

void DaySelectionButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("button", button);
    v("bg", bg);
    v("text", text);
    v("textSelectedColor", textSelectedColor);
    v("textUnselectedColor", textUnselectedColor);
}

}  // namespace game
