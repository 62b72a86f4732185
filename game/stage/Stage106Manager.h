#pragma once

#include <string>

#include "game/stage/Stage104Manager.h"

namespace game {

// The end of day one: as stage 104, then after the goal a second script, and the screen blinking
// away (the BlinkingManager on its own object) before the goal panel.
class Stage106Manager : public Stage104Manager {
public:
    std::string secondScriptFileName;
    // The blink-off sequence whose end finishes the stage.
    static constexpr int CLOSING_EVENT_INDEX = 1;

    // Freezes the stage at once (a re-match in the second before the script would start it twice),
    // then the second script after 1 s.
    void AfterGoalAchieved() override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void AfterGameObjectBlinked(int eventIndex) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    bool IsOwnScript(const std::string& scriptFile) const override;
};

}  // namespace game
