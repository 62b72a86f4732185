#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class StageSelectionList;

// The scrolling strip of day buttons: it glides to the chosen day's position until a press on the
// strip lets the player drag it freely.
class DayScrollView : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::RectTransform> content;
    float threshold = 0.1f;
    float interpolation = 0.1f;
    engine::Ref<StageSelectionList> stageSelList;
    int buttonNum = 0;
    float startPos = 0.0f;
    float endPos = 0.0f;
    float destination = 0.0f;
    bool autoScrolling = false;

    void SetDestination(int day);
    void OnButtonPointerDown() { autoScrolling = false; }
    void OnPointerDown(engine::PointerEventData&) override { OnButtonPointerDown(); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
