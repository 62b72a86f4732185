#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

// Day two opens behind a loading overlay: the BlinkingManager on its own object blinks the screen
// in, and the end of its sequence 1 starts the story.
class Stage201Manager : public ScriptedStageManager {
public:
    std::string scriptFileName;
    engine::Ref<engine::Animator> loadingAnim;
    static constexpr int OPENING_EVENT_INDEX = 1;

    void AfterGoalAchieved() override;
    void AfterGameObjectBlinked(int eventIndex) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
