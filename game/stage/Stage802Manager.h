#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

class Stage802Event;

// Stage 802 remembers: each line of its first script's event block brings up one memory (the first
// four lines only). An optional blink intro opens it; after the goal a second script and an optional
// blink outro close it.
class Stage802Manager : public ScriptedStageManager {
public:
    std::string firstScriptFileName;
    std::string secondScriptFileName;
    engine::Ref<BlinkingManager> introBlinkingManager;
    engine::Ref<BlinkingManager> outroBlinkingManager;
    int firstEventIndex = 1;
    int secondEventIndex = 2;
    engine::Ref<engine::Animator> loadingAnim;
    engine::Ref<Stage802Event> stage802Event;
    int eventTriggerCount = 0;
    // Memories 0 to 3 exist; later event lines change none.
    static constexpr int MEMORY_COUNT = 4;

    // Freezes the stage at once, so that a re-match cannot save, sync and post a second time.
    void AfterGoalAchieved() override;
    void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) override;
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void AfterGameObjectBlinked(int eventIndex) override;
    // Every image of imageList takes touches (true) or not.
    void SetImageRaycast(bool raycastTarget);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
