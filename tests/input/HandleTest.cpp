#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/presentation/OptimizationManager.h"
#include "game/stage/HintButtonManager.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class HandleTest : public StageTest {
protected:
    // Drops a copy from the slot at the whole point (x, y) of world 2 and selects it.
    Item& PlaceAndSelect(const std::string& scene, int slotIndex, int x, int y) {
        if (scene != loaded_) {
            Load(scene);
            ReadScript();
            FirstDropGuideSeen();
            loaded_ = scene;
        }
        DragFromSlot(slotIndex, InWorld(2, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        Item& item = *ItemsIn(2).back();
        Select(item);
        return item;
    }
    // Drags a handle in small steps, as a finger does, so that it ends `units` world units from the
    // handle's point. `grab` is where on the handle the finger presses, in units from that point:
    // at size 1 the move and delete handles cover the inner halves of the pivot handles.
    void DragHandle(const std::string& name, Vector2 units, Vector2 grab = {}) {
        const Vector2 at = HandlePoint(name);
        const float pixelsPerUnit = InWorld(2, {1, 0}).x - InWorld(2, {0, 0}).x;
        Drag(at + grab * pixelsPerUnit, at + units * pixelsPerUnit, 16);
    }
    Vector2 Size(const Item& item) const { return item.gameObject()->rectTransform()->rect().size(); }
    bool World2Matched() { return goals().GetResultArray()[0]; }

    std::string loaded_;
};

struct ResizeCase {
    const char* label;
    int slot;  // sandbox: 0 OVERALL, 1 HORIZONTAL, 2 VERTICAL
    const char* handle;
    Vector2 grabSide;  // the handle's outer side
    Vector2 drag;
    Vector3 position;  // from (4, 4)
    Vector2 size;      // from 1 x 1
};

class ResizeByPivot : public HandleTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeByPivot, GrowsWithTheOppositeCornerFixed) {
    const ResizeCase& c = GetParam();
    Item& item = PlaceAndSelect("Puzzle Sandbox", c.slot, 4, 4);
    // Pressed on the handle's outer side, away from the item.
    const auto outward = [](float f) { return f > 0.0f ? 0.4f : f < 0.0f ? -0.4f : 0.0f; };
    DragHandle(c.handle, c.drag, {outward(c.grabSide.x), outward(c.grabSide.y)});
    EXPECT_EQ(item.transform()->localPosition(), c.position);
    EXPECT_EQ(Size(item), c.size);
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(touch().curSelectedItem.get(), item.gameObject()) << "a handle press keeps the selection";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pivots, ResizeByPivot,
    ::testing::Values(
        ResizeCase{"RT", 0, "Pivot RT", {1, 1}, {1.2f, 1.2f}, {4, 4, 0}, {2, 2}},
        ResizeCase{"LB", 0, "Pivot LB", {-1, -1}, {-1.2f, -1.2f}, {3, 3, 0}, {2, 2}},
        ResizeCase{"LT", 0, "Pivot LT", {-1, 1}, {-1.2f, 1.2f}, {3, 4, 0}, {2, 2}},
        ResizeCase{"RB", 0, "Pivot RB", {1, -1}, {1.2f, -1.2f}, {4, 3, 0}, {2, 2}},
        ResizeCase{"RTTwice", 0, "Pivot RT", {1, 1}, {2.2f, 2.2f}, {4, 4, 0}, {3, 3}},
        ResizeCase{"RTStraightRightDoesNothing", 0, "Pivot RT", {1, 1}, {1.2f, 0}, {4, 4, 0}, {1, 1}},
        ResizeCase{"RTWrongDiagonalDoesNothing", 0, "Pivot RT", {1, 1}, {1.2f, -1.2f}, {4, 4, 0}, {1, 1}},
        ResizeCase{"R", 1, "Pivot R", {1, 0}, {1.2f, 0}, {4, 4, 0}, {2, 1}},
        ResizeCase{"L", 1, "Pivot L", {-1, 0}, {-1.2f, 0}, {3, 4, 0}, {2, 1}},
        ResizeCase{"T", 2, "Pivot T", {0, 1}, {0, 1.2f}, {4, 4, 0}, {1, 2}},
        ResizeCase{"B", 2, "Pivot B", {0, -1}, {0, -1.2f}, {4, 3, 0}, {1, 2}}),
    [](const auto& p) { return std::string(p.param.label); });

// Stage101 asks for a 3 x 3 square at (3, 3) of every view: growing and moving one there matches
// world 2, and the goal check of the drag's end says so.
TEST_F(HandleTest, ResizeAndMoveEndInAGoalCheck) {
    Item& item = PlaceAndSelect("Stage101", 0, 0, 0);
    DragHandle("Pivot RT", {2.1f, 2.1f});
    ASSERT_EQ(Size(item), (Vector2{3, 3}));
    EXPECT_FALSE(World2Matched());
    DragHandle("Move Handle", {3.0f, 3.0f});
    EXPECT_EQ(item.transform()->localPosition(), (Vector3{3, 3, 0}));
    EXPECT_TRUE(World2Matched());
    // The check told the hint manager that the top view (its slot 0) was matched.
    EXPECT_TRUE(h.Require("Game Manager").GetComponent<HintButtonManager>()->singleGoalAchievedEver[0]);
    EXPECT_FALSE(touch().isItemMoving);
    EXPECT_TRUE(touch().isTouchEnabled);
}

TEST_F(HandleTest, MoveStopsAtTheEdgeOfThePlayingArea) {
    Item& item = PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    DragHandle("Pivot RT", {1.1f, 1.1f});
    DragHandle("Move Handle", {9.0f, -9.0f});
    EXPECT_EQ(item.transform()->localPosition(), (Vector3{8, 0, 0})) << "right edge at world x + 10";
}

TEST_F(HandleTest, DeleteGivesTheCopyBackAndChecks) {
    PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    ASSERT_FALSE(World2Matched());
    const size_t hooks = h.log.Count("Stage hook: AfterSingleGoalAchieved(2)");
    Tap(HandlePoint("Delete Handle"));
    EXPECT_TRUE(ItemsIn(2).empty());
    EXPECT_EQ(slot(0).itemCount, 3);
    EXPECT_EQ(touch().curSelectedItem.get(), nullptr);
    EXPECT_TRUE(World2Matched());
    EXPECT_GT(h.log.Count("Stage hook: AfterSingleGoalAchieved(2)"), hooks);
    // The sandbox's goals are empty: with its last item gone the stage is solved and ends.
    EXPECT_TRUE(touch().isGameOver);
    h.Step(2);
    EXPECT_FALSE(h.Require("Delete Handle").GetComponent<engine::Image>()->enabled())
        << "no handle keeps a gone item";
}

// "Drop a piece back on the shelf": the move handle let go over the shelf gives the item back, as
// the delete handle does; let go over the views, it only moves the item.
TEST_F(HandleTest, MovingAnItemOntoTheShelfGivesItBack) {
    Item& item = PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    DragFromSlot(0, InWorld(3, {4.5f, 4.5f}));
    Select(item);
    const int left = slot(0).itemCount;
    const Vector2 handle = HandlePoint("Move Handle");
    Drag(handle, SlotPoint(0) + Vector2{200, 0}, 16);  // over the shelf beside the slot
    EXPECT_TRUE(ItemsIn(2).empty());
    EXPECT_EQ(slot(0).itemCount, left + 1);
    EXPECT_EQ(touch().curSelectedItem.get(), nullptr);
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_FALSE(touch().isItemMoving);
    EXPECT_EQ(ItemsIn(3).size(), 1u) << "the other view's item stays";
}

// The handles stand around a one-unit item and leave the item itself in sight.
TEST_F(HandleTest, HandlesOfAOneUnitItemStayOffIt) {
    PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    const float unit = InWorld(2, {1, 0}).x - InWorld(2, {0, 0}).x;
    const Vector2 lo = InWorld(2, {4, 4});
    const Vector2 hi = lo + Vector2{unit, unit};
    const auto& ui = *h.Require("UI Camera").GetComponent<engine::Camera>();
    for (const char* name :
         {"Pivot LT", "Pivot LB", "Pivot RT", "Pivot RB", "Move Handle", "Delete Handle"}) {
        const auto corners = h.Require(name).GetComponent<engine::RectTransform>()->GetWorldCorners();
        const Vector2 a = ui.WorldToScreenPoint(corners[0]).xy();  // lower left
        const Vector2 b = ui.WorldToScreenPoint(corners[2]).xy();  // upper right
        const bool apart = b.x <= lo.x + 1 || a.x >= hi.x - 1 || b.y <= lo.y + 1 || a.y >= hi.y - 1;
        EXPECT_TRUE(apart) << name << " covers the item";
        EXPECT_GE(b.x - a.x, 40.0f) << name << " is too small to hit";
    }
}

TEST_F(HandleTest, SlidingOffTheDeleteHandleCancels) {
    Item& item = PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    const Vector2 at = HandlePoint("Delete Handle");
    Press(at);
    MoveTo(at + Vector2{0, 300});
    Release();
    EXPECT_EQ(ItemsIn(2).size(), 1u);
    EXPECT_EQ(ItemsIn(2)[0], &item);
    EXPECT_TRUE(touch().isTouchEnabled);
}

// A press that began while a script held the lock must leave the lock to the script.
struct LockedCase {
    const char* label;
    const char* target;  // a handle's name, or "" for shelf slot 0
};

const LockedCase kLockTakers[] = {{"ShelfSlot", ""},
                                  {"SplitHandle", "Viewport Center"},
                                  {"Pivot", "Pivot RT"},
                                  {"MoveHandle", "Move Handle"},
                                  {"DeleteHandle", "Delete Handle"}};

class RefusedDrag : public HandleTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(RefusedDrag, KeepsTheLockOfItsHolder) {
    Item& item = PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    const Vector3 position = item.transform()->localPosition();
    const std::string target = GetParam().target;
    const Vector2 from = target.empty() ? SlotPoint(0) : HandlePoint(target);
    touch().isTouchEnabled = false;  // as a script or panel does
    Drag(from, from + Vector2{120, 120}, 8);
    EXPECT_FALSE(touch().isTouchEnabled) << "the refused drag reopened touch";
    EXPECT_EQ(item.transform()->localPosition(), position);
    EXPECT_EQ(Size(item), (Vector2{1, 1}));
    EXPECT_EQ(slot(0).itemCount, 2);
    EXPECT_EQ(ItemsIn(2).size(), 1u);
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedDrag, ::testing::ValuesIn(kLockTakers),
                         [](const auto& p) { return std::string(p.param.label); });

// Something else (a script, a freeze) closes touch during a press or drag: its end leaves it closed.
class ClosedDuringDrag : public HandleTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(ClosedDuringDrag, TheEndOfTheDragLeavesTouchClosed) {
    PlaceAndSelect("Puzzle Sandbox", 0, 4, 4);
    const std::string target = GetParam().target;
    const Vector2 from = target.empty() ? SlotPoint(0) : HandlePoint(target);
    Press(from);
    MoveTo(from + Vector2{60, 60});
    touch().isTouchEnabled = false;
    MoveTo(from + Vector2{120, 120});
    Release();
    h.Step();
    EXPECT_FALSE(touch().isTouchEnabled) << "the drag's end reopened what a script closed";
    EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, ClosedDuringDrag, ::testing::ValuesIn(kLockTakers),
                         [](const auto& p) { return std::string(p.param.label); });

// A second finger on what the first one drags takes nothing: the first drag keeps the lock, and the
// second finger moves, drops and raises nothing.
class SecondFinger : public HandleTest {
protected:
    using K = engine::InputEvent::Kind;
    // Finger 0 goes down at a0 and moves to b0; finger 1 goes down at a1 (the target's place then),
    // moves to b1 and lifts; then finger 0 lifts.
    void TwoDrags(Vector2 a0, Vector2 b0, const std::function<Vector2()>& a1, Vector2 offset1) {
        engine::Input::Feed({K::TOUCH_DOWN, 0, a0});
        h.Step();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::Feed({K::TOUCH_MOVE, 0, Vector2::Lerp(a0, b0, static_cast<float>(i) / 4.0f)});
            h.Step();
        }
        const Vector2 start1 = a1();
        engine::Input::Feed({K::TOUCH_DOWN, 1, start1});
        h.Step();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::Feed({K::TOUCH_MOVE, 1, start1 + offset1 * (static_cast<float>(i) / 4.0f)});
            h.Step();
        }
        engine::Input::Feed({K::TOUCH_UP, 1, start1 + offset1});
        h.Step();
        EXPECT_FALSE(touch().isTouchEnabled) << "the second finger's end reopened the first one's lock";
        engine::Input::Feed({K::TOUCH_UP, 0, b0});
        h.Step(2);
        EXPECT_TRUE(touch().isTouchEnabled);
        EXPECT_EQ(OptimizationManager::GetInstance(false)->AnimCount, 0);
    }
};

TEST_F(SecondFinger, OnTheShelfSlotDropsNothing) {
    Load("Puzzle Sandbox");
    TwoDrags(
        SlotPoint(0), InWorld(2, {4.5f, 4.5f}), [&] { return SlotPoint(0); },
        InWorld(3, {4.5f, 4.5f}) - SlotPoint(0));
    EXPECT_EQ(ItemsIn(2).size(), 1u);
    EXPECT_EQ(ItemsIn(3).size(), 0u);
    EXPECT_EQ(slot(0).itemCount, 2);
}

TEST_F(SecondFinger, OnTheSplitHandleMovesNothing) {
    Load("Puzzle Sandbox");
    const Vector2 centre = HandlePoint("Viewport Center");
    TwoDrags(centre, centre + Vector2{100, -100}, [&] { return HandlePoint("Viewport Center"); }, {200, 0});
    EXPECT_NEAR(viewports().vpCenter.x * 1080.0f, centre.x + 100.0f, 1.0f);
}

}  // namespace
}  // namespace game::testing
