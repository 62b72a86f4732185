#pragma once

#include <string>

#include "game/stage/ScriptedStageManager.h"

namespace game {

// After its story, stage 203 advises the power-saving mode once per installation, when the player
// does not use it yet.
class Stage203Manager : public ScriptedStageManager {
public:
    std::string firstScriptFileName;

    void AfterGoalAchieved() override;
    void AfterLastLineDisplayed(std::string scriptFile) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
