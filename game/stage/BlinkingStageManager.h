#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

// A general controller with an optional staged opening and closing: parts of the screen flicker
// into view before the opening script (the intro) and away after the goal (the outro); it may show
// a second script after the goal and a guide panel after the opening script.
class BlinkingStageManager : public ScriptedStageManager {
public:
    std::string firstScriptFileName;
    std::string secondScriptFileName;
    engine::Ref<BlinkingManager> introBlinkingManager;
    engine::Ref<BlinkingManager> outroBlinkingManager;
    int firstEventIndex = 1;
    int secondEventIndex = 2;
    engine::Ref<engine::Animator> loadingAnim;
    engine::Ref<engine::GameObject> guidePanel;

    void AfterGoalAchieved() override;
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void AfterGameObjectBlinked(int eventIndex) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
