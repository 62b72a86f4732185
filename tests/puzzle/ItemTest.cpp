/*
 * Tests an item on a stage: resizing by its pivots, marker positions, selection, return to the
 * shelf, sounds and a failed creation. The resize table runs one pull per test and compares size,
 * place, rectangle and sound. Handles and the shelf slot are replaced by recording classes, so the
 * tests read what the item told them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/MainCanvas.h"
#include "tests/puzzle/PuzzleStage.h"

namespace game::testing {
namespace {

struct ResizeCase {
    const char* what;
    const char* item;
    // Sizes in this table count from 1, while Item::curSize counts from 0.
    int size;
    engine::Vector2 at;
    PivotType pivot;
    // The pull in grid steps, positive to the right and upwards. Whether it grows or shrinks the
    // item depends on the pivot: -1, -1 grows it at LB and shrinks it at RT.
    int dx, dy;
    int expectedSize;
    engine::Vector2 expectedAt;
};

// An item's place is its lower-left corner, so it moves only when the left or bottom edge does: LT
// pulled by -1, 1 from {4, 4} leads to {3, 4}, and RT leaves it alone. The bar at x 8 with size 2
// already ends at 10, so a step to the right is refused, while a step to the left goes to x 7.
const ResizeCase kResizes[] = {
    {"LB past the lower-left corner is refused",
     "Rectangle Overall",
     1,
     {0, 0},
     PivotType::LB,
     -1,
     -1,
     1,
     {0, 0}},
    {"RT grows without moving", "Rectangle Overall", 1, {0, 0}, PivotType::RT, 1, 1, 2, {0, 0}},
    {"LT moves left, the bottom stays", "Rectangle Overall", 2, {4, 4}, PivotType::LT, -1, 1, 3, {3, 4}},
    {"LB moves left and down", "Rectangle Overall", 2, {4, 4}, PivotType::LB, -1, -1, 3, {3, 3}},
    {"RB moves down", "Rectangle Overall", 2, {4, 4}, PivotType::RB, 1, -1, 3, {4, 3}},
    {"RT shrinks", "Rectangle Overall", 3, {4, 4}, PivotType::RT, -1, -1, 2, {4, 4}},
    {"R past the right edge is refused", "Rectangle Horizontal", 2, {8, 0}, PivotType::R, 1, 0, 2, {8, 0}},
    {"L grows to the left", "Rectangle Horizontal", 2, {8, 0}, PivotType::L, -1, 0, 3, {7, 0}},
    {"T grows upward", "Rectangle Vertical", 2, {0, 3}, PivotType::T, 0, 1, 3, {0, 3}},
    {"B moves down and grows", "Rectangle Vertical", 2, {0, 3}, PivotType::B, 0, -1, 3, {0, 2}},
    {"T past the top edge is refused", "Rectangle Vertical", 2, {0, 8}, PivotType::T, 0, 1, 2, {0, 8}},
    {"no growth at size 5", "Rectangle Overall", 5, {0, 0}, PivotType::RT, 1, 1, 5, {0, 0}},
    {"no shrinking at size 1", "Rectangle Overall", 1, {3, 3}, PivotType::LB, 1, 1, 1, {3, 3}},
};

class ItemResizeTest : public PuzzleStageTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ItemResizeTest, ResizesInsideThePlayingAreaOrRefusesSilently) {
    const ResizeCase& c = GetParam();
    StartStage({});
    Item* item = Place(c.item, 2, static_cast<int>(c.at.x), static_cast<int>(c.at.y), c.size);
    auto& sound = *item->GetComponent<engine::AudioSource>();
    // Silences anything started while the item was being placed, so the check at the end hears
    // only this resize.
    sound.Stop();
    item->ResizeItem(c.dx, c.dy, c.pivot);
    EXPECT_EQ(item->curSize + 1, c.expectedSize);
    EXPECT_EQ(item->transform()->localPosition().xy(), c.expectedAt);
    const ShapeRow& row = Row(c.item);
    EXPECT_EQ(item->gameObject()->rectTransform()->rect().size(),
              (engine::Vector2{static_cast<float>(row.Width(c.expectedSize)),
                               static_cast<float>(row.Height(c.expectedSize))}));
    EXPECT_EQ(sound.isPlaying(), c.expectedSize != c.size);  // only an accepted resize sounds
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemResizeTest, ::testing::ValuesIn(kResizes),
                         [](const ::testing::TestParamInfo<ResizeCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// Records what the item tells its handles.
class RecordingHandle : public ItemHandle {
public:
    std::vector<std::string> calls;
    // Writes one string per call, such as "on camera Pivot LT"; the word camera is left out when
    // cam is null. The marker is used unchecked and must exist.
    void ChangeMaySetActive(bool maySetActive, engine::Camera* cam, engine::Transform* marker,
                            Item*) override {
        calls.push_back(std::string(maySetActive ? "on " : "off ") + (cam ? "camera " : "") +
                        marker->gameObject()->name);
    }
    // The form with two markers, which the delete handle receives; their names are recorded in the
    // order given.
    void ChangeMaySetActive(bool maySetActive, engine::Camera* cam, engine::Transform* first,
                            engine::Transform* second, Item*) override {
        calls.push_back(std::string(maySetActive ? "on " : "off ") + (cam ? "camera " : "") +
                        first->gameObject()->name + " " + second->gameObject()->name);
    }
};

class ItemTest : public PuzzleStageTest {};

// Marker positions go to world space and back, so they are compared with a tolerance.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(ItemTest, MarkersSitAtTheCornersAndFollowTheRectangle) {
    StartStage({});
    Item* item = Place("Rectangle Overall", 2, 3, 3);
    auto local = [&](const engine::Ref<engine::GameObject>& marker) {
        return item->transform()->InverseTransformPoint(marker->transform()->position()).xy();
    };
    // On the 1 by 1 rectangle a corner marker stands 0.25 beyond the right and top edges and 0.15
    // beyond the left and bottom ones. At size 2 the upper right one is therefore at 2.25, 2.25.
    ExpectNear(local(item->pivotTransLT), {-0.15f, 1.25f});
    ExpectNear(local(item->pivotTransRB), {1.25f, -0.15f});
    // An item scaled by its corners has no marker on its sides.
    EXPECT_EQ(item->pivotTransL.get(), nullptr);
    StepSize(*item, 1);
    ExpectNear(local(item->pivotTransRT), {2.25f, 2.25f});

    Item* bar = Place("Rectangle Vertical", 3, 0, 0, 2);
    auto barLocal = [&](const engine::Ref<engine::GameObject>& marker) {
        return bar->transform()->InverseTransformPoint(marker->transform()->position()).xy();
    };
    // The bar is 1 wide and 2 high: its markers stand 0.55 above the top, at 2.55, and 0.45 below
    // the bottom.
    ExpectNear(barLocal(bar->pivotTransT), {0.55f, 2.55f});
    ExpectNear(barLocal(bar->pivotTransB), {0.55f, -0.45f});
}

TEST_F(ItemTest, SelectionBindsTheHandlesOfItsScalingTypeAndRecolours) {
    StartStage({});
    std::vector<RecordingHandle*> handles;
    auto handleObject = [&](const char* name) {
        auto* go = engine::GameObject::Create(name);
        handles.push_back(go->AddComponent<RecordingHandle>());
        return handles.back();
    };
    auto* canvas = engine::GameObject::Create("Main Canvas")->AddComponent<MainCanvas>();
    canvas->pivotLT = handleObject("LT");
    canvas->pivotRB = handleObject("RB");
    canvas->pivotT = handleObject("T");
    // Not set on the canvas as the others are, yet it must be told of the selection as well.
    RecordingHandle* del = handleObject("Delete Handle");

    Item* item = Place("Rectangle Overall", 2, 3, 3);
    item->SetIsSelected(true, false);
    // The canvas holds the handles by a general type; the cast is valid because handleObject made
    // each of them a RecordingHandle.
    EXPECT_EQ(static_cast<RecordingHandle*>(canvas->pivotLT.get())->calls,
              (std::vector<std::string>{"on camera Pivot LT"}));
    EXPECT_EQ(del->calls, (std::vector<std::string>{"on camera Pivot LB Pivot RT"}));
    EXPECT_TRUE(static_cast<RecordingHandle*>(canvas->pivotT.get())->calls.empty());
    // Kept across both calls, so selecting and deselecting must recolour this picture and not
    // replace it.
    auto* sprite = item->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color(), Item::selectedItemColor);
    // The higher order draws the selected item over those left at 0.
    EXPECT_EQ(sprite->sortingOrder(), 1);

    item->SetIsSelected(false, false);
    // Deselecting passes the same camera and markers as selecting did, with only the switch turned
    // off.
    EXPECT_EQ(del->calls.back(), "off camera Pivot LB Pivot RT");
    EXPECT_EQ(sprite->color(), GoalManager::IDLE_ITEM_COLOR);
    EXPECT_EQ(sprite->sortingOrder(), 0);
}

class RecordingSlot : public ItemShelfSlot {
public:
    int count = 0;
    // Adds up the amounts, so the expected 1 means one copy in total came back.
    void ChangeItemCount(int amount) override { count += amount; }
};

TEST_F(ItemTest, ReturnsItsCopyToTheSlotItCameFrom) {
    StartStage({});
    Item* item = Place("Circle Overall", 2, 0, 0);
    item->ReturnToShelf();  // no slot: nothing happens
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<RecordingSlot>();
    item->ParentItemOnShelf = slot;
    item->ReturnToShelf();
    EXPECT_EQ(slot->count, 1);
}

TEST_F(ItemTest, SoundsInEachFrameItMoved) {
    StartStage({});
    Item* item = Place("Rectangle Overall", 2, 0, 0);
    auto& sound = *item->GetComponent<engine::AudioSource>();
    // Starts run before updates, so a component added since the last frame is started before its
    // first update.
    auto frame = [] {
        engine::World::Get().RunStarts();
        engine::World::Get().RunUpdate();
    };
    frame();
    EXPECT_FALSE(sound.isPlaying());  // still at the local origin
    item->transform()->SetLocalPosition({2, 0, 0});
    frame();
    EXPECT_TRUE(sound.isPlaying());
    // A clip from the move could still be playing, so it is stopped by hand; the next frame,
    // without a move, must not start it again.
    sound.Stop();
    frame();
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(ItemTest, AMissingItemFileEndsItsCreation) {
    StartStage({});
    // A copy, so the new name does not change the shared shape table for other tests.
    ShapeRow row = Row("Rectangle Overall");
    row.name = "No Such Item";
    Item* item = BuildItem(row, World(2).transform(), {0, 0, 0});
    // The failure is logged and does not reach the caller as an exception. The item object still
    // exists, but creation ended before it got children.
    EXPECT_TRUE(log.Contains("no item file \"Items/No Such Item\""));
    EXPECT_EQ(item->transform()->childCount(), 0);
}

TEST_F(ItemTest, TheClosestPivotIsMeasuredOnTheScreen) {
    StartStage({});
    Item* item = Place("Rectangle Overall", 2, 0, 0);
    auto* cam = World(2).transform()->Find("Camera")->gameObject()->GetComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->transform()->SetLocalPosition({0, 0, -10});
    engine::Vector3 rt = cam->WorldToScreenPoint(item->pivotTransRT->transform()->position());
    // The point lies 3 and 4 pixels from the upper right marker, and the root of 9 + 16 is 5. The
    // other markers must be farther away on the screen for this to be the closest.
    EXPECT_NEAR(item->GetClosestPivotDistance(cam, rt.xy() + engine::Vector2{3, 4}), 5.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
