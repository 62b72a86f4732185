/*
 * On a click, sends false to the menu manager's close, rate and language panels in turn, without
 * asking which one is open. If no manager was found, the click does nothing.
 */
#include "game/menu/CloseOverlayPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"

namespace game {

void CloseOverlayPanel::Start() {
    FindIfUnset(mm, MainMenuManager::OBJECT_NAME);
}

void CloseOverlayPanel::OnPointerClick(engine::PointerEventData&) {
    if (!mm)
        return;
    mm->ChangeClosePanelStatus(false);
    mm->ChangeRatePanelStatus(false);
    mm->ChangeLanguagePanelStatus(false);
}

void CloseOverlayPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mm", mm);
}

}  // namespace game
