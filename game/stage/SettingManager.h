#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace game {

class StageManager;

// The in-stage settings panel on "Game Manager", with the button that restarts the stage.
// `SettingCanvas` is its dialog; while it is open the back key closes it and does not open the home
// panel.
class SettingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SettingCanvas;
    engine::Ref<engine::AudioSource> UIOpenASRC;
    bool isSettingPanelOpened = false;

    void OnSettingButtonClicked();
    void OnSettingOverlayPanelClicked();
    // Loads the stage again by its build index; nothing is saved.
    void OnRestartMissionButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Ref<StageManager> sm_;
    engine::Ref<Dialog> dialog_;
};

// The overlay around the settings panel: a tap closes it.
class SettingOverlayPanel final : public DialogShade {};

}  // namespace game
