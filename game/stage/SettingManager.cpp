/*
 * Opens and closes the in-stage settings dialog and blocks the home panel for as long as it is
 * open. Start finds the dialog and the stage manager, so it has to run before either click
 * handler. The two handlers mirror each other: what opening sets on the dialog, the stage manager
 * and isSettingPanelOpened, closing sets back.
 */
#include "game/stage/SettingManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/stage/StageManager.h"

namespace game {

void SettingManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("SettingCanvas", SettingCanvas);
    v.Method("OnSettingButtonClicked", [this] { OnSettingButtonClicked(); });
    v.Method("OnSettingOverlayPanelClicked", [this] { OnSettingOverlayPanelClicked(); });
    v.Method("OnRestartMissionButtonClicked", [this] { OnRestartMissionButtonClicked(); });
}

void SettingManager::Start() {
    sm_ = RequireObject(GAME_MANAGER, *this).GetComponent<StageManager>();
    dialog_ = &Dialog::Of(SettingCanvas, *this);
    // The dialog gets this handler to close through because closing it directly would leave
    // canOpenHomePanel false and isSettingPanelOpened true.
    dialog_->CloseThrough(*this, [this] { OnSettingOverlayPanelClicked(); });
    if (engine::GameObject* open = engine::GameObject::Find("UI Open ASRC"))
        UIOpenASRC = open->GetComponent<engine::AudioSource>();
    // The button and its sound are both optional; without the sound the click still opens the
    // panel.
    if (engine::GameObject* button = engine::GameObject::Find("Setting Button"))
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                if (engine::AudioSource* open = UIOpenASRC)
                    open->Play();
                OnSettingButtonClicked();
            });
}

void SettingManager::OnSettingButtonClicked() {
    dialog_->Open();
    if (StageManager* sm = sm_)
        sm->canOpenHomePanel = false;
    isSettingPanelOpened = true;
}

void SettingManager::OnSettingOverlayPanelClicked() {
    dialog_->Close();
    if (StageManager* sm = sm_)
        sm->canOpenHomePanel = true;
    isSettingPanelOpened = false;
}

void SettingManager::OnRestartMissionButtonClicked() {
    SceneChange::Get().LoadScene(engine::SceneManager::GetActiveScene()->buildIndex);
}

}  // namespace game
