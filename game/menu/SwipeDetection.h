#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class DayScrollView;
class StageSelectionList;

// "Swipe Detecting Area" of a stage list: a horizontal swipe (or mouse drag) longer than a fifth of
// the screen width turns the page, as does a step of the mouse wheel.
class SwipeDetection : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDragHandler {
public:
    static constexpr float WHEEL_REPEAT = 0.2f;  // seconds between pages turned by a spinning wheel

    engine::Ref<StageSelectionList> stageSelList;
    engine::Ref<DayScrollView> dayScrollView;
    engine::Vector2 lastPosition;
    int buttonNum = 0;
    float threshold = 0.0f;
    bool interactable = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnSwiped(int direction);
    void DisableSwipeDetection() { interactable = false; }

protected:
    void Start() override;
    void OnEnable() override { interactable = true; }
    void Update() override;

private:
    double lastWheelTurn_ = -1.0;
};

}  // namespace game
