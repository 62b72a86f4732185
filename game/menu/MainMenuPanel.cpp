#include "game/menu/MainMenuPanel.h"

#include "engine/core/GameObject.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MenuSteps.h"

namespace game {

void MainMenuPanel::ShowMainPanelInstead() {
    if (mainPanel)
        menu::SetShown(mainPanel->gameObject(), true);
    menu::SetShown(gameObject(), false);
}

void MainMenuPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainPanel", mainPanel);
    v("openMainDelay", openMainDelay);
}

}  // namespace game
