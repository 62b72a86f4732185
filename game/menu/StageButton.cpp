/*
 * Looks up one stage's record by name when the component starts and sets the button to match. No
 * record means locked, an uncleared record means open without a score, and a cleared one fills in
 * the best items and time. The records are read once, so a later change to them does not reach
 * this display.
 */
#include "game/menu/StageButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/common/TimeTexts.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/ScoreTexts.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void StageButton::Start() {
    const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    // A record without a stage name does not match, since an empty optional is unequal to any
    // string.
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const StageInfo& r) { return r.GetStageName() == stageName; });
    auto* button = GetComponent<engine::Button>();
    auto paint = [](engine::Text* t, engine::Color c) {
        if (t)
            t->SetColor(c);
    };
    // Hides the captions together with their values, so that no caption is left standing without a
    // number.
    auto hideRecord = [&] {
        for (engine::Text* t :
             {usedItemsText.get(), usedItemsValue.get(), clearTimeText.get(), clearTimeValue.get()})
            if (t)
                t->SetEnabled(false);
    };
    if (it == records.end()) {
        menu::SetInteractable(button, false);
        paint(timeText, disabledColor);
        paint(ampmText, disabledColor);
        hideRecord();
    } else if (!it->GetIsCleared()) {
        menu::SetInteractable(button, true);
        paint(timeText, enabledColor);
        paint(ampmText, enabledColor);
        hideRecord();
    } else {
        // Only the two values are written here; the captions and the time colours stay as the
        // scene set them, because Start has not touched them on this path.
        menu::SetInteractable(button, true);
        if (usedItemsValue)
            usedItemsValue->SetText(UsedOfTotal(it->GetUsedItemNum(), it->GetTotalItemNum(), "/") + "  ");
        if (clearTimeValue)
            clearTimeValue->SetText(MinSecText(it->GetClearTime()));
    }
}

void StageButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("stageName", stageName);
    v("enabledColor", enabledColor);
    v("disabledColor", disabledColor);
    v("timeText", timeText);
    v("ampmText", ampmText);
    v("usedItemsText", usedItemsText);
    v("usedItemsValue", usedItemsValue);
    v("clearTimeText", clearTimeText);
    v("clearTimeValue", clearTimeValue);
}

}  // namespace game
