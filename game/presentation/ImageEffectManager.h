#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/UICameraManager.h"

namespace game {

// Collects the camera managers of a stage ("UI Camera" in slot 0, the "Camera" of "World1" to
// "World4" in slots 1 to 4), starts their random glitches and serves the screen-effect buttons.
class ImageEffectManager : public engine::Behaviour {
public:
    static constexpr int SLOTS = 5;

    std::vector<engine::Ref<UICameraManager>> UICM = std::vector<engine::Ref<UICameraManager>>(SLOTS);
    std::vector<bool> doRandomGlitch = std::vector<bool>(SLOTS, false);
    std::vector<float> glitchIntensity = std::vector<float>(SLOTS, 0.0f);
    std::vector<float> glitchActiveTime = std::vector<float>(SLOTS, 0.0f);
    std::vector<float> glitchWaitTime = std::vector<float>(SLOTS, 0.0f);

    void StartRandomGlitchOnAllUICM();
    void OnSFXOnButtonClicked();
    void OnSFXOffButtonClicked();
    // Also before the first frame (the main menu applies the first start's setting when it is
    // created): the managers are collected then.
    void ChangeSFXSettingOnUITM(bool sfx);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void CollectManagers();
    // Stores the setting, applies it and shows the chosen button as the current one.
    void ChooseSFX(bool sfx);

    bool collected_ = false;
};

}  // namespace game
