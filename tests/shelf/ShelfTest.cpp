#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "game/presentation/OptimizationManager.h"
#include "game/shelf/ItemShelf.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

int RaisedAnimations() {
    return OptimizationManager::GetInstance(false)->AnimCount;
}

// The sandbox shelf: 0 "Rectangle Overall" x3, 1 "Rectangle Horizontal" x2, 2 "Rectangle Vertical"
// x2, ...; its goals are empty, so a goal world is matched exactly while it holds no item.
class ShelfTest : public StageTest {
protected:
    void SetUp() override { Load("Puzzle Sandbox"); }
    bool Matched(int worldNum) { return goals().GetResultArray()[static_cast<size_t>(worldNum - 2)]; }
    size_t ItemsInAllWorlds() { return ItemsIn(2).size() + ItemsIn(3).size() + ItemsIn(4).size(); }
};

class ShelfIntoWorld : public ShelfTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShelfIntoWorld, DropPlacesSnappedAndChecksAndADragOutGivesTheCopyBack) {
    const int world = GetParam();
    DragFromSlot(0, InWorld(world, {3.7f, 2.2f}));
    ASSERT_EQ(ItemsIn(world).size(), 1u);
    Item& item = OnlyItemIn(world);
    EXPECT_EQ(item.transform()->localPosition(), (engine::Vector3{3, 2, 0}))
        << "lower-left on the unit below the finger";
    EXPECT_EQ(item.gameObject()->layer(), engine::Layers::NameToLayer(WorldObjectName(world)));
    EXPECT_EQ(slot(0).itemCount, 2);
    EXPECT_TRUE(h.log.Contains("Stage hook: AfterItemDropped(Rectangle Overall)"));
    EXPECT_FALSE(Matched(world)) << "the drop's goal check saw the item";
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(RaisedAnimations(), 0);

    // Through the world and out over world 1: nothing stays, the copy is back.
    Press(SlotPoint(0));
    MoveTo(InWorld(world, {6.5f, 6.5f}));
    MoveTo(InWorld(1, {0.0f, 0.0f}));
    Release();
    EXPECT_EQ(slot(0).itemCount, 2);
    EXPECT_EQ(ItemsInAllWorlds(), 1u);
    EXPECT_EQ(engine::GameObject::Find("Floating Item"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(GoalWorlds, ShelfIntoWorld, ::testing::Values(2, 3, 4));

TEST_F(ShelfTest, DraggedItemStaysInsideThePlayingArea) {
    Press(SlotPoint(0));
    MoveTo(InWorld(2, {10.9f, 10.9f}));
    Item& item = OnlyItemIn(2);
    EXPECT_EQ(item.transform()->localPosition(), (engine::Vector3{9, 9, 0}));
    MoveTo(InWorld(2, {-0.9f, 0.4f}));
    EXPECT_EQ(item.transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    Release();
}

TEST_F(ShelfTest, DragFromOneGoalWorldIntoAnotherMovesTheSameCopy) {
    Press(SlotPoint(0));
    MoveTo(InWorld(2, {4.5f, 4.5f}));
    engine::GameObject* first = OnlyItemIn(2).gameObject();
    MoveTo(InWorld(4, {1.5f, 1.5f}));
    Release();
    EXPECT_TRUE(ItemsIn(2).empty());
    ASSERT_EQ(ItemsIn(4).size(), 1u);
    EXPECT_EQ(OnlyItemIn(4).gameObject(), first);
    EXPECT_EQ(slot(0).itemCount, 2);
}

// A flick: the last drag event is over world 2, the finger lifts over world 3 in the same frame.
TEST_F(ShelfTest, FastFlickEndsWhereTheFingerLifts) {
    Press(SlotPoint(0));
    MoveTo(InWorld(2, {4.5f, 4.5f}));
    ASSERT_EQ(ItemsIn(2).size(), 1u);
    using K = engine::InputEvent::Kind;
    engine::Input::Feed({K::MOUSE_MOVE, 0, InWorld(3, {5.5f, 5.5f})});
    engine::Input::Feed({K::MOUSE_UP, 0, InWorld(3, {5.5f, 5.5f})});
    h.Step(2);
    EXPECT_TRUE(ItemsIn(2).empty()) << "no copy left behind in the world of the last drag event";
    ASSERT_EQ(ItemsIn(3).size(), 1u);
    EXPECT_EQ(OnlyItemIn(3).transform()->localPosition(), (engine::Vector3{5, 5, 0}));

    // The same flick out of the square gives the copy back.
    Press(SlotPoint(0));
    MoveTo(InWorld(2, {4.5f, 4.5f}));
    engine::Input::Feed({K::MOUSE_MOVE, 0, Vector2{540, 1800}});
    engine::Input::Feed({K::MOUSE_UP, 0, Vector2{540, 1800}});
    h.Step(2);
    EXPECT_TRUE(ItemsIn(2).empty());
    EXPECT_EQ(slot(0).itemCount, 2);
}

TEST_F(ShelfTest, CountsOfferedAndUsedAndTheEmptySlotDims) {
    auto& shelf = *h.Require("Item Shelf").GetComponent<ItemShelf>();
    const int total = shelf.GetTotalItemNum();
    for (int i = 0; i < 3; ++i) DragFromSlot(0, InWorld(2, {1.5f + 2.0f * static_cast<float>(i), 1.5f}));
    EXPECT_EQ(shelf.GetUsedItemNum(), 3);
    EXPECT_EQ(shelf.GetTotalItemNum(), total);
    EXPECT_EQ(slot(0).itemCount, 0);
    EXPECT_FLOAT_EQ(slot(0).itemCountText->color().a, 0.25f);
    EXPECT_EQ(slot(0).itemCountText->text(), "x0");
    DragFromSlot(0, InWorld(2, {8.5f, 8.5f}));
    EXPECT_EQ(ItemsIn(2).size(), 3u) << "an empty slot starts no drag";
    EXPECT_EQ(RaisedAnimations(), 0);
}

// A drag begin that cannot make its item: nothing of it stays behind.
TEST_F(ShelfTest, FailedDragBeginLeavesNoLockRateRequestOrItem) {
    auto broken = std::make_shared<engine::Prefab>(*slot(0).targetItemObject);
    for (auto& component : broken->root["components"]) {
        if (component.contains("itemName"))
            component["itemName"] = "No Such Item";
    }
    slot(0).targetItemObject = broken;
    ASSERT_EQ(RaisedAnimations(), 0);  // makes the frame-rate manager before the count
    const size_t objectsBefore = engine::World::Get().objectCount();
    DragFromSlot(0, InWorld(2, {4.5f, 4.5f}));
    EXPECT_TRUE(h.log.Contains("No Such Item")) << "the error names the item";
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(RaisedAnimations(), 0);
    EXPECT_EQ(slot(0).itemCount, 3);
    EXPECT_EQ(ItemsInAllWorlds(), 0u);
    EXPECT_EQ(engine::World::Get().objectCount(), objectsBefore);
}

// A template whose shape component has no hit-area rule for the item it names cannot make items:
// the drag begin fails naming the template and the item, and nothing of it stays behind.
class ShelfTemplateShape : public ShelfTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShelfTemplateShape, AnItemNameNoShapeRowListsIsATemplateError) {
    auto mismatched = std::make_shared<engine::Prefab>(*slot(0).targetItemObject);
    for (auto& component : mismatched->root["components"]) {
        if (component.contains("itemName"))
            component = {{"type", GetParam()}, {"itemName", "Rectangle Overall"}};
    }
    slot(0).targetItemObject = mismatched;
    ASSERT_EQ(RaisedAnimations(), 0);
    const size_t objectsBefore = engine::World::Get().objectCount();
    DragFromSlot(0, InWorld(2, {4.5f, 4.5f}));
    EXPECT_TRUE(h.log.Contains(mismatched->path)) << "the error names the template";
    EXPECT_TRUE(h.log.Contains("\"Rectangle Overall\"")) << "and the item";
    EXPECT_EQ(ItemsInAllWorlds(), 0u);
    EXPECT_EQ(slot(0).itemCount, 3);
    EXPECT_TRUE(touch().isTouchEnabled);
    EXPECT_EQ(RaisedAnimations(), 0);
    EXPECT_EQ(engine::World::Get().objectCount(), objectsBefore);
}

INSTANTIATE_TEST_SUITE_P(NamedShapes, ShelfTemplateShape,
                         ::testing::Values("RectangularCornerItem", "DiamondItem", "IsoscelesTriangleItem",
                                           "RightTriangleItem", "ParallelogramItem"));

}  // namespace
}  // namespace game::testing
