#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

// Day three's tutorial: an optional blink intro, the story, a guide, then the mission.
class Stage301Manager : public ScriptedStageManager {
public:
    std::string scriptFileName;
    engine::Ref<engine::GameObject> guidePanel;
    engine::Ref<BlinkingManager> introBlinkingManager;
    int firstEventIndex = 1;
    engine::Ref<engine::Animator> loadingAnim;

    void AfterGoalAchieved() override;
    // Locks at the end of its own script, not of the hint lines that follow the guide.
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void AfterGameObjectBlinked(int eventIndex) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
