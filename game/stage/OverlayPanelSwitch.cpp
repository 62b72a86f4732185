/*
 * Puts a dialog's panel, overlay, blur and stage touch into the open or closed state together,
 * skipping whichever pointer is null.
 */
#include "game/stage/OverlayPanelSwitch.h"

#include "engine/core/GameObject.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"

namespace game {

namespace {
// Compares first, so SetActive is not called on an object already in the wanted state.
void Switch(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on)
        go->SetActive(on);
}
}  // namespace

void OpenOverlayPanel(engine::GameObject* panel, engine::GameObject* overlay, UICameraManager* UICM,
                      ScreenTouch* st) {
    Switch(panel, true);
    Switch(overlay, true);
    if (UICM)
        UICM->EnableBlur();
    if (st)
        st->isTouchEnabled = false;
}

void CloseOverlayPanel(engine::GameObject* panel, engine::GameObject* overlay, UICameraManager* UICM,
                       ScreenTouch* st) {
    Switch(panel, false);
    Switch(overlay, false);
    if (UICM)
        UICM->DisableBlur();
    // Touch is set on outright, whatever it was before the dialog opened.
    if (st)
        st->isTouchEnabled = true;
}

}  // namespace game
