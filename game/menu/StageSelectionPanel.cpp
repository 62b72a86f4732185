/*
 * Runs the entry-by-entry reveal and closing of one page. StageSelectionList shows the page and
 * then calls ActivateStageStatus, which hides the entries and lets Reveal bring them back one gap
 * at a time. CloseStageStatus only triggers the entries' animations, whereas DeactivateStageStatus
 * hides the entries and the page at once.
 */
#include "game/menu/StageSelectionPanel.h"

#include "engine/core/GameObject.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/StageStatus.h"

namespace game {

void StageSelectionPanel::HideEntries() {
    for (StageStatus* entry : stageList)
        if (entry)
            menu::SetShown(entry->gameObject(), false);
}

void StageSelectionPanel::ActivateStageStatus(bool isFirst) {
    HideEntries();
    StartCoroutine(Reveal(isFirst));
}

engine::Coroutine StageSelectionPanel::Reveal(bool isFirst) {
    // Four gaps of 0.075 s make the first page wait 0.3 s before its first entry.
    if (isFirst)
        co_await engine::WaitForSeconds(4 * StageSelectionList::stageStatusGap);
    for (StageStatus* entry : stageList) {
        if (entry)
            menu::SetShown(entry->gameObject(), true);
        // Empty slots spend a gap too, so the total time depends on the list's length.
        co_await engine::WaitForSeconds(StageSelectionList::stageStatusGap);
    }
}

void StageSelectionPanel::DeactivateStageStatus() {
    HideEntries();
    menu::SetShown(gameObject(), false);
}

void StageSelectionPanel::CloseStageStatus() {
    StartCoroutine(CloseEntries());
}

engine::Coroutine StageSelectionPanel::CloseEntries() {
    for (StageStatus* entry : stageList) {
        if (entry)
            menu::Fire(entry->anim, "Close");
        co_await engine::WaitForSeconds(StageSelectionList::stageStatusGap);
    }
}

void StageSelectionPanel::SetInteractableFalse() {
    for (StageStatus* entry : stageList)
        if (entry)
            entry->interactable = false;
}

void StageSelectionPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("stageList", stageList);
}

}  // namespace game
