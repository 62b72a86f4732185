#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

// A tutorial stage with one guide after its story, whose mission follows the guide.
class Stage104Manager : public ScriptedStageManager {
public:
    std::string scriptFileName;
    engine::Ref<engine::GameObject> guidePanel;
    engine::Ref<engine::Text> scriptText;

    void AfterGoalAchieved() override;
    // Locks at the end of the stage's own scripts; the hint lines that follow the guide are the
    // player's mission and leave the stage playable.
    void AfterLastLineReached(std::string scriptFile) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    virtual bool IsOwnScript(const std::string& scriptFile) const;
};

}  // namespace game
