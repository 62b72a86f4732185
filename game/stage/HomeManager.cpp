/*
 * Opens and closes the home dialog and, on confirmation, loads the main scene. Start must run
 * first, since it fills dialog_, which the click handlers use without a test. The handlers also
 * keep the stage manager's isHomePanelActive in step with the dialog.
 */
#include "game/stage/HomeManager.h"

#include "game/common/Preferences.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/progress/SaveAndLoad.h"
#include "game/stage/StageManager.h"

namespace game {

void HomeManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("HomeCanvas", HomeCanvas);
    v.Method("OnHomeButtonClicked", [this] { OnHomeButtonClicked(); });
    v.Method("OnHomeOverlayPanelClicked", [this] { OnHomeOverlayPanelClicked(); });
    v.Method("OnHomeOkButtonClicked", [this] { OnHomeOkButtonClicked(); });
}

void HomeManager::Start() {
    sm_ = RequireObject(GAME_MANAGER, *this).GetComponent<StageManager>();
    dialog_ = &Dialog::Of(HomeCanvas, *this);
    // The handler given here closes the dialog and clears isHomePanelActive as well, so the flag
    // does not stay set behind a closed panel.
    dialog_->CloseThrough(*this, [this] { OnHomeOverlayPanelClicked(); });
}

void HomeManager::OnHomeButtonClicked() {
    dialog_->Open();
    if (StageManager* sm = sm_)
        sm->isHomePanelActive = true;
}

void HomeManager::OnHomeOverlayPanelClicked() {
    dialog_->Close();
    if (StageManager* sm = sm_)
        sm->isHomePanelActive = false;
}

void HomeManager::OnHomeOkButtonClicked() {
    LockSceneChangeButtons();
    prefs::FIRST_TIME_OPENING_MAIN_SCENE.Set(0);
    SceneChange::Get().LoadScene(StageManager::MAIN_SCENE_NAME);
}

}  // namespace game
