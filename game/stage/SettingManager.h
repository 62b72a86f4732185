#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ScreenTouch;
class StageManager;
class UICameraManager;

// The in-stage settings panel on "Game Manager", with the button that restarts the stage. While it
// is open the back key closes it and does not open the home panel.
class SettingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SettingCanvas;
    engine::Ref<engine::GameObject> SettingOverlayPanel;
    engine::Ref<engine::AudioSource> UIOpenASRC;
    bool isSettingPanelOpened = false;

    void OnSettingButtonClicked();
    void OnSettingOverlayPanelClicked();
    // Loads the stage again by its build index; nothing is saved.
    void OnRestartMissionButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<StageManager> sm_;
    engine::Ref<ScreenTouch> st_;
    engine::Ref<UICameraManager> UICM_;
};

class SettingOverlayPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<SettingManager> sm_;
};

}  // namespace game
