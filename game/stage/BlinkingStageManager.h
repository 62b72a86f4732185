#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/StageManager.h"

namespace game {

// A general controller with an optional staged opening and closing: parts of the screen flicker
// into view before the opening script (the intro) and away after the goal (the outro); it may show
// a second script after the goal and a guide panel after the opening script.
class BlinkingStageManager : public StageManager {
public:
    // Logged, with the panel's name, when a panel shown after a script opens (benchmarks that read
    // a stage's script wait for it).
    static constexpr const char* PANEL_SHOWN_LOG = "Stage panel shown: ";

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

    void WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast, bool enableTouch);
    void WaitAndShowPanel(engine::GameObject* targetPanel, float delay);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    bool HasIntro() const;
    bool HasOutro() const;
    // Outro blinks, or the finish at once.
    void CloseStage();
    engine::Coroutine WaitAndDisplayScriptRoutine(std::string scriptFileName, float delay, bool isHintOnLast,
                                                  bool enableTouch);
    engine::Coroutine WaitAndShowPanelRoutine(engine::Ref<engine::GameObject> targetPanel, float delay);
};

}  // namespace game
