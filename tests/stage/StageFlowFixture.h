#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/stage/ScriptManager.h"
#include "game/stage/StageManager.h"
#include "tests/input/StageFixture.h"
#include "tests/support/ScriptedGameServices.h"

namespace game::testing {

// A stage controller that only writes down its hooks, in order: "line 0", "reached", "displayed",
// "event on", "event off".
class RecordingStage : public StageManager {
public:
    std::vector<std::string> calls;
    void AfterSingleLineDisplayed(std::string, int lineIndex) override {
        calls.push_back("line " + std::to_string(lineIndex));
    }
    void AfterLastLineReached(std::string) override { calls.push_back("reached"); }
    void AfterLastLineDisplayed(std::string) override { calls.push_back("displayed"); }
    void SetOnEvent(bool on) override { calls.push_back(on ? "event on" : "event off"); }
};

// A shipped stage played through the frame loop with the scripted game services signed in, with
// helpers for the stage flow: the script on screen, taps on named UI objects, the back key.
class StageFlowTest : public StageTest {
protected:
    void LoadStage(const std::string& scene);

    ScriptManager& script() const;
    StageManager& stage() const;
    std::string Shown() const;
    engine::Text& TextOf(const std::string& name) const;
    bool Active(const std::string& name) const;

    void StepSeconds(float seconds);
    // Taps the centre of the named active UI object.
    void TapObject(const std::string& name);
    void TapScriptPanel() { TapObject("Script Panel"); }
    void BackKey();
    // Hands the script display's hooks to a recorder instead of the stage's controller.
    RecordingStage& RecordHooks();

    std::shared_ptr<ScriptedGameServices> services;
};

}  // namespace game::testing
