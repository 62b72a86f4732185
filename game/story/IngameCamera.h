#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EndingManager;
class UICameraManager;

// The steps of the ending's in-game part, called by the in-game camera's animation at its key
// moments; the last hands over to the first cut-scene. Animation events carry no value, so the
// glitch is called by its strength: "DoGlitch1", "DoGlitch2", "DoGlitch3".
class IngameCamera : public engine::Behaviour {
public:
    float glitchTime = 0.5f;
    engine::Ref<engine::Animator> ambientNoiseASRC;
    engine::Ref<engine::Animator> backgroundMusicASRC;
    std::vector<engine::Ref<engine::Animator>> crackAnimArr;
    engine::Ref<engine::AudioSource> switchingASRC;
    engine::Ref<engine::GameObject> whitePanel;
    engine::Ref<EndingManager> endingManager;
    // The camera whose effects glitch: this object's UICameraManager unless the scene names one.
    engine::Ref<UICameraManager> UICM;

    void SwitchToCutScene1();
    void DoGlitch(float intensity);
    void FadeOut();
    void PlaySwitchingSound();
    void CrackFadeOut();
    void ActivateWhitePanel();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
