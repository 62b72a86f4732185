/*
 * Toggles a panel on click, filling its text afresh each time before it opens, and exposes the two
 * references and the click handler by name through Reflect.
 */
#include "game/progress/LogButton.h"

#include "game/progress/RecordDump.h"

namespace game {

void LogButton::OnLogButtonClicked() {
    if (targetPanel->activeSelf()) {
        targetPanel->SetActive(false);
        return;
    }
    targetText->SetText(BuildRecordDumpText());
    targetPanel->SetActive(true);
}

void LogButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("targetPanel", targetPanel);
    v("targetText", targetText);
    v.Method("OnLogButtonClicked", [this] { OnLogButtonClicked(); });
}

}  // namespace game
