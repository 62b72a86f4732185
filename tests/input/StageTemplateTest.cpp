#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shelf/ItemShelf.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// The shipped stage template: every named object the puzzle components look for is there, and the
// stage starts without an error.
TEST(StageTemplate, StartsWithEveryComponentWired) {
    RegisterGameTypes();
    EngineHarness h{SourceDir() / "content"};
    h.LoadScene("Puzzle Stage Template");
    h.Step(2);
    for (const std::string& line : h.log.lines()) {
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
    // Empty goals are met by empty worlds, and the start-up check does not end the stage.
    auto& goals = *h.Require("Game Manager").GetComponent<GoalManager>();
    EXPECT_EQ(goals.GetResultArray(), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(h.Require("Game Manager").GetComponent<ScreenTouch>()->isGameOver);

    auto& vp = *h.Require("Game Manager").GetComponent<Viewport>();
    EXPECT_NEAR(vp.w * 1080.0f, 1000.0f, 0.01f);
    EXPECT_EQ(vp.GetQuadrant({300, 1200}), 1);
    EXPECT_TRUE(h.Require("Game Manager").GetComponent<ScreenTouch>()->isTouchEnabled);
    EXPECT_EQ(h.Require("Item Shelf").GetComponent<ItemShelf>()->GetTotalItemNum(), 0);
}

}  // namespace
}  // namespace game
