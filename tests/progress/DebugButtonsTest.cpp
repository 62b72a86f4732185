/*
 * Loads the Debug Buttons scene through the engine harness and runs the buttons' click handlers
 * directly, then checks what they did to the panel and to the stored prefs. The fixture registers
 * both component types before it loads the scene, and the tests reach objects by name.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/progress/KillPrefButton.h"
#include "game/progress/LogButton.h"
#include "game/progress/SaveAndLoad.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::FixturesDir;

class DebugButtons : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TypeRegistry::Register<LogButton>("LogButton");
        engine::TypeRegistry::Register<KillPrefButton>("KillPrefButton");
        h.LoadScene("Debug Buttons");
    }
    void Click(const char* button) {
        // Runs the calls attached to the button itself, so a click needs no pointer event.
        for (const auto& call : h.Require(button).GetComponent<engine::Button>()->onClickCalls) call.Invoke();
    }
    EngineHarness h{FixturesDir() / "content"};
};

TEST_F(DebugButtons, LogButtonTogglesThePanelWithTheRecordDump) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, std::vector<StageInfo>{Record("Stage101")});
    engine::GameObject* panel = h.Require("Log").transform()->Find("Panel")->gameObject();
    Click("Log");
    ASSERT_TRUE(panel->activeSelf());
    // The record was never cleared, so it prints False and zeros, broken over two lines after the
    // first angle brackets.
    EXPECT_EQ(panel->transform()->Find("Text")->GetComponent<engine::Text>()->text(),
              "Latest played stage: None\nIs All Cleared: 0\nEnding Played: 0\nStage101 / False / 0 <0> \n0 "
              "/ 0 <0> \n");
    Click("Log");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DebugButtons, KillPrefButtonWipesEveryKey) {
    // One int and one string, so the wipe has to cover both kinds.
    engine::Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1);
    engine::Prefs::SetString(SaveAndLoad::LATEST_PLAYED_STAGE, "Stage203");
    Click("Wipe");
    EXPECT_TRUE(engine::Prefs::All().empty());
}

}  // namespace
}  // namespace game
