#include "game/stage/SettingManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/stage/BackKey.h"
#include "game/stage/OverlayPanelSwitch.h"
#include "game/stage/StageManager.h"

namespace game {

void SettingManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("SettingCanvas", SettingCanvas);
    v("SettingOverlayPanel", SettingOverlayPanel);
    v.Method("OnSettingButtonClicked", [this] { OnSettingButtonClicked(); });
    v.Method("OnSettingOverlayPanelClicked", [this] { OnSettingOverlayPanelClicked(); });
    v.Method("OnRestartMissionButtonClicked", [this] { OnRestartMissionButtonClicked(); });
}

void SettingManager::Start() {
    engine::GameObject& gm = RequireObject(GAME_MANAGER, *this);
    sm_ = gm.GetComponent<StageManager>();
    st_ = gm.GetComponent<ScreenTouch>();
    if (engine::GameObject* cam = engine::GameObject::Find(UI_CAMERA))
        UICM_ = cam->GetComponent<UICameraManager>();
    if (engine::GameObject* open = engine::GameObject::Find("UI Open ASRC"))
        UIOpenASRC = open->GetComponent<engine::AudioSource>();
    if (engine::GameObject* button = engine::GameObject::Find("Setting Button"))
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                if (engine::AudioSource* open = UIOpenASRC)
                    open->Play();
                OnSettingButtonClicked();
            });
}

void SettingManager::Update() {
    if (isSettingPanelOpened && TakeBackKeyRelease())
        OnSettingOverlayPanelClicked();
}

void SettingManager::OnSettingButtonClicked() {
    OpenOverlayPanel(SettingCanvas, SettingOverlayPanel, UICM_, st_);
    if (StageManager* sm = sm_)
        sm->canOpenHomePanel = false;
    isSettingPanelOpened = true;
}

void SettingManager::OnSettingOverlayPanelClicked() {
    CloseOverlayPanel(SettingCanvas, SettingOverlayPanel, UICM_, st_);
    if (StageManager* sm = sm_)
        sm->canOpenHomePanel = true;
    isSettingPanelOpened = false;
}

void SettingManager::OnRestartMissionButtonClicked() {
    SceneChange::Get().LoadScene(engine::SceneManager::GetActiveScene()->buildIndex);
}

void SettingOverlayPanel::Start() {
    sm_ = &RequireOn<SettingManager>(GAME_MANAGER, *this);
}

void SettingOverlayPanel::OnPointerClick(engine::PointerEventData&) {
    if (SettingManager* sm = sm_)
        sm->OnSettingOverlayPanelClicked();
}

}  // namespace game
