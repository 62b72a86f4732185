#include "game/stage/HomeManager.h"

#include "game/common/Preferences.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/stage/OverlayPanelSwitch.h"
#include "game/stage/StageManager.h"

namespace game {

void HomeManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("HomeCanvas", HomeCanvas);
    v("HomeOverlayPanel", HomeOverlayPanel);
    v.Method("OnHomeButtonClicked", [this] { OnHomeButtonClicked(); });
    v.Method("OnHomeOverlayPanelClicked", [this] { OnHomeOverlayPanelClicked(); });
    v.Method("OnHomeOkButtonClicked", [this] { OnHomeOkButtonClicked(); });
}

void HomeManager::Start() {
    engine::GameObject& gm = RequireObject(GAME_MANAGER, *this);
    sm_ = gm.GetComponent<StageManager>();
    st_ = gm.GetComponent<ScreenTouch>();
    if (engine::GameObject* cam = engine::GameObject::Find(UI_CAMERA))
        UICM_ = cam->GetComponent<UICameraManager>();
}

void HomeManager::OnHomeButtonClicked() {
    OpenOverlayPanel(HomeCanvas, HomeOverlayPanel, UICM_, st_);
    if (StageManager* sm = sm_)
        sm->isHomePanelActive = true;
}

void HomeManager::OnHomeOverlayPanelClicked() {
    CloseOverlayPanel(HomeCanvas, HomeOverlayPanel, UICM_, st_);
    if (StageManager* sm = sm_)
        sm->isHomePanelActive = false;
}

void HomeManager::OnHomeOkButtonClicked() {
    LockSceneChangeButtons();
    prefs::FIRST_TIME_OPENING_MAIN_SCENE.Set(0);
    SceneChange::Get().LoadScene(StageManager::MAIN_SCENE_NAME);
}

void HomeOverlayPanel::Start() {
    hm_ = &RequireOn<HomeManager>(GAME_MANAGER, *this);
}

void HomeOverlayPanel::OnPointerClick(engine::PointerEventData&) {
    if (HomeManager* hm = hm_)
        hm->OnHomeOverlayPanelClicked();
}

}  // namespace game
