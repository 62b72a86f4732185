#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math/Vector2.h"
#include "game/input/ScreenTouch.h"
#include "game/input/Viewport.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/Item.h"
#include "game/shelf/ItemOnShelf.h"
#include "tests/support/EngineHarness.h"

namespace game::testing {

// A shipped puzzle scene run through the real frame loop on a 1080 x 1920 screen, played with the
// mouse as a player would: every pointer action is fed to the input and followed by one frame.
//   Load("Puzzle Sandbox");
//   DragFromSlot(0, InWorld(2, {3.5f, 3.5f}));
class StageTest : public ::testing::Test {
protected:
    void Load(const std::string& scene, int screenWidth = 1080, int screenHeight = 1920);
    // Taps through a story stage's opening script (and its guide page) until the stage takes touch;
    // a stage without a script takes it at once.
    void ReadScript();
    // A tutorial's guide after the first drop counts as read: drops go straight to play.
    void FirstDropGuideSeen();

    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 to);
    void Release();
    void Tap(engine::Vector2 at);
    // Press, `steps` even moves, release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8);
    // Two fingers: both down at a and b, then finger 1 moves to b2 over `steps` frames, then both up.
    void Pinch(engine::Vector2 a, engine::Vector2 b, engine::Vector2 b2, int steps = 4);

    engine::Vector2 InWorld(int worldNum, engine::Vector2 local) const;
    engine::Vector2 SlotPoint(int slot) const;
    // A handle's on-screen position ("Pivot RT", "Move Handle", "Delete Handle").
    engine::Vector2 HandlePoint(const std::string& name) const;
    // Drags from a shelf slot to a point and lets go there.
    void DragFromSlot(int slot, engine::Vector2 to, int steps = 8);
    // Taps the item until it is the selected one; fails the test when a few taps do not select it.
    void Select(Item& item);

    ScreenTouch& touch() const;
    Viewport& viewports() const;
    GoalManager& goals() const;
    ItemOnShelf& slot(int index) const;
    std::vector<Item*> ItemsIn(int worldNum) const;
    Item& OnlyItemIn(int worldNum) const;

    mutable engine::testing::EngineHarness h{engine::testing::SourceDir() / "content"};

private:
    engine::Vector2 mouse_;
};

}  // namespace game::testing
