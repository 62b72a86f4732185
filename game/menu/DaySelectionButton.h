/*
 * Declares the button for a single day, which holds its day number and references to the list it
 * selects in and the strip it scrolls. Its owner supplies the day and the list; the button finds
 * the strip itself.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace game {

class DayScrollView;
class StageSelectionList;

// One day of a list's day strip.
class DaySelectionButton : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> text;
    engine::Color textSelectedColor = engine::Color::white();
    engine::Color textUnselectedColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Ref<StageSelectionList> stageSelList;
    engine::Ref<DayScrollView> dayScrollView;
    // Counted from 0: the strip multiplies it by the spacing of one day, so day 0 is the start
    // position.
    int day = 0;

    void OnButtonClicked();
    void SetButtonStatus(bool selected);
    void SetDay(int newDay) { day = newDay; }
    // Until this is called a click still scrolls the strip but selects nothing.
    void SetStageSelectionList(StageSelectionList* list);
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
