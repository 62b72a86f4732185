#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/stage/StageManager.h"

namespace game {

class ScreenTouch;

// The stage controller of the puzzle sandbox and of stages whose own controller is not written yet:
// it logs every hook call ("Stage hook: AfterItemDropped(Rectangle Overall)") and ends the stage as
// every controller does when the goal is reached, with touch off and the game over.
class SandboxStageManager : public StageManager {
public:
    static constexpr const char* HOOK_LOG_PREFIX = "Stage hook: ";

    void AfterSingleGoalAchieved(int worldNum) override;
    void AfterGoalAchieved() override;
    void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) override;
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void AfterItemDropped(Item* item) override;
    void AfterGameObjectBlinked(int eventIndex) override;
    void SetOnEvent(bool isOnEvent) override;

protected:
    void Awake() override;

private:
    void LogHook(const std::string& call);

    engine::Ref<ScreenTouch> screenTouch_;
};

}  // namespace game
