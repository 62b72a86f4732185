#pragma once

#include <string>

#include "game/stage/StageManager.h"

namespace game {

// The controller of a stage that needs no code of its own: shows its script, and ends the stage
// when the goal is reached.
class NormalStageManager : public StageManager {
public:
    std::string scriptFileName;

    void AfterGoalAchieved() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
