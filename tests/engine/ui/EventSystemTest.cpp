/*
 * Plays mouse and finger gestures on small canvases and compares the ordered list of events the
 * recorders wrote, then checks which objects a raycast returns and in what order, and last how a
 * Button's click copes with destruction and with being switched off. Each UIPointer action feeds
 * Input and runs a frame, in which EventSystem dispatches to the recorders. These share one static
 * list, emptied in SetUp but not between the steps of a test, so an expectation names the whole
 * history since the start or the last clear().
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PointerSequence = UIFixture;

// A finger is over nothing before it touches and after it lifts, so Enter belongs to the press
// frame and Exit follows the click in the release frame.
TEST_F(PointerSequence, TapIsEnterDownUpClickExit) {
    Target("A", nullptr, {200, 200});
    UIPointer(0).Tap(CENTRE);
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "Up A", "Click A", "Exit A"));
}

// Unlike a finger, the mouse stays over A after the release, so Exit comes only with the move
// away.
TEST_F(PointerSequence, MouseHoversAndStaysOverAfterAClick) {
    Target("A", nullptr, {200, 200});
    UIPointer mouse;
    // 500 above the centre is well outside A, which reaches 100 from it.
    mouse.MoveTo(CENTRE + Vector2{0, 500});
    EXPECT_THAT(calls(), IsEmpty());
    mouse.MoveTo(CENTRE);
    mouse.Press(CENTRE);
    mouse.Release();
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    mouse.MoveTo(CENTRE + Vector2{0, 500});
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "Up A", "Click A", "Exit A"));
}

// The mouse stays still while the UI moves under it: what came under it is entered, what left is
// exited.
TEST_F(PointerSequence, AStillMouseFollowsWhatChangesUnderIt) {
    GameObject* a = Target("A", nullptr, {200, 200}, {0, 500});
    UIPointer mouse;
    mouse.MoveTo(CENTRE);
    UIPointer::Frame();
    EXPECT_THAT(calls(), IsEmpty());
    a->rectTransform()->SetAnchoredPosition({0, 0});
    UIPointer::Frame();
    EXPECT_THAT(calls(), ElementsAre("Enter A"));
    // A frame in which nothing changed must not enter A a second time.
    UIPointer::Frame();
    a->rectTransform()->SetAnchoredPosition({0, 500});
    UIPointer::Frame();
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Exit A"));
    a->rectTransform()->SetAnchoredPosition({0, 0});
    UIPointer::Frame();
    a->GetComponent<Image>()->raycastTarget = false;  // a plain field: not a change of the picture
    UIPointer::Frame();
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Exit A", "Enter A", "Exit A"));
}

TEST_F(PointerSequence, DragBeginsOnlyPastTheThreshold) {
    Target("A", nullptr, {400, 400});
    UIPointer finger(0);
    finger.Press(CENTRE);
    finger.MoveTo(CENTRE + Vector2{6, 6});  // 8.5 px: under the default 10
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A"));
    // The distance counts from the press point; this step alone is only 3 px. The frame that
    // crosses the threshold gives both BeginDrag and the first Drag.
    finger.MoveTo(CENTRE + Vector2{6, 9});  // 10.8 px
    finger.MoveTo(CENTRE + Vector2{6, 30});
    finger.Release();
    // Released over the object it pressed, so it is still a click (as in mainstream engines).
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "BeginDrag A", "Drag A", "Drag A", "Up A",
                                     "Click A", "EndDrag A", "Exit A"));
}

TEST_F(PointerSequence, DragThresholdIsConfigurable) {
    Target("A", nullptr, {400, 400});
    // With 0, a move of a single pixel already begins the drag.
    EventSystem::Get().pixelDragThreshold = 0;
    UIPointer finger(0);
    finger.Press(CENTRE);
    finger.MoveTo(CENTRE + Vector2{1, 0});
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "BeginDrag A", "Drag A"));
}

TEST_F(PointerSequence, PressThatSlidesOffExitsAndDoesNotClick) {
    // TapRecorder has no drag handlers, so the 400 px slide adds no drag events to the list. A
    // spans x 240 to 440 and B 640 to 840.
    Target<TapRecorder>("A", nullptr, {200, 200}, {-200, 0});
    Target<TapRecorder>("B", nullptr, {200, 200}, {200, 0});
    UIPointer finger(0);
    finger.Press(CENTRE - Vector2{200, 0});
    finger.MoveTo(CENTRE + Vector2{200, 0});
    // Up goes to A, which took the press, though the finger is over B by now; press and release
    // differ, so neither is clicked.
    finger.Release();
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "Exit A", "Enter B", "Up A", "Exit B"));
}

TEST_F(PointerSequence, EventsBubbleToTheFirstAncestorWithAHandler) {
    GameObject* parent = Target("Parent", nullptr, {600, 600});
    GameObject* middle = MakeRect("Middle", parent, {400, 400})->gameObject();
    middle->AddComponent<ClickRecorder>();
    GameObject* leaf = MakeRect("Leaf", middle, {200, 200})->gameObject();
    leaf->AddComponent<Image>();  // hit, but handles nothing itself
    UIPointer(0).Tap(CENTRE);
    // Down has no handler below Parent, so Parent takes the press; the click handler under the
    // release (Middle) is not the object that took the press: no click.
    EXPECT_THAT(calls(), ElementsAre("Enter Parent", "Down Parent", "Up Parent", "Exit Parent"));

    calls().clear();
    // A disabled recorder no longer counts as a handler, so Parent's Enter and Exit vanish from
    // the list as well.
    parent->GetComponent<TapRecorder>()->SetEnabled(false);
    UIPointer(0).Tap(CENTRE);
    EXPECT_THAT(calls(), ElementsAre("Click Middle"));  // no down handler: the click handler takes the press
}

TEST_F(PointerSequence, MultiTouchIsOnePointerPerFinger) {
    Target("A", nullptr, {200, 200}, {-300, 0});
    Target("B", nullptr, {200, 200}, {300, 0});
    // The ids are neither 0-based nor adjacent: a pointer's state must be found by its id, not by
    // its place in a list.
    UIPointer first(3);
    UIPointer second(8);
    first.Press(CENTRE - Vector2{300, 0});
    second.Press(CENTRE + Vector2{300, 0});
    first.Release();
    second.Release();
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "Enter B", "Down B", "Up A", "Click A", "Exit A",
                                     "Up B", "Click B", "Exit B"));
}

TEST_F(PointerSequence, ThrowingHandlerIsLoggedAndDispatchGoesOn) {
    struct Thrower : Behaviour, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    GameObject* a = Target("A", nullptr, {200, 200});
    // The recorder on the same object still notes its Down, and the later Up, Click and Exit show
    // that the exception did not escape the frame.
    a->AddComponent<Thrower>();
    std::vector<std::string> lines;
    SetLogToStderr(false);
    int sink = AddLogSink([&](const std::string& l) { lines.push_back(l); });
    UIPointer(0).Tap(CENTRE);
    // The sink writes to a local vector by reference, so it must go before the test ends; removing
    // it ahead of the ASSERT covers the early return too.
    RemoveLogSink(sink);
    SetLogToStderr(true);
    EXPECT_THAT(calls(), ElementsAre("Enter A", "Down A", "Up A", "Click A", "Exit A"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("OnPointerDown"));
    EXPECT_THAT(lines[0], ::testing::HasSubstr("boom"));
}

using Raycast = UIFixture;

// Keeps the order of the hits, topmost first.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name);
    return names;
}

TEST_F(Raycast, LaterSiblingsAndChildrenAreOnTop) {
    GameObject* back = Target("Back", nullptr, {400, 400});
    Target("BackChild", back, {100, 100});
    Target("Front", nullptr, {400, 400});
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("Front", "BackChild", "Back"));
    // Back moves from index 0 to 1, behind which Front drops to 0, so Back and its child are now
    // both above Front.
    back->transform()->SetSiblingIndex(1);
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("BackChild", "Back", "Front"));
}

TEST_F(Raycast, CanvasesStackBySortingOrderThenCreation) {
    Target("OnFirst", nullptr, {400, 400});
    GameObject* second = GameObject::Create("Second", GameObject::TransformKind::RECT);
    auto* secondCanvas = second->AddComponent<Canvas>();
    Target("OnSecond", second, {400, 400});
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("OnSecond", "OnFirst"));
    // With equal sorting orders the canvas created later was on top; a higher order overrules
    // that.
    canvas->sortingOrder = 1;
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("OnFirst", "OnSecond"));
    secondCanvas->SetEnabled(false);
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("OnFirst"));
}

// Above covers Below completely, so a hit on Below alone proves that Above was skipped. Three
// switches are tried in turn: the raycastTarget flag, the enabled Image and the active object.
TEST_F(Raycast, OnlyActiveEnabledRaycastTargetsAreHit) {
    Target("Below", nullptr, {400, 400});
    GameObject* above = Target("Above", nullptr, {400, 400});
    above->GetComponent<Image>()->raycastTarget = false;
    UIPointer(0).Tap(CENTRE);
    EXPECT_THAT(calls(), ElementsAre("Enter Below", "Down Below", "Up Below", "Click Below", "Exit Below"));

    above->GetComponent<Image>()->raycastTarget = true;
    above->GetComponent<Image>()->SetEnabled(false);
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("Below"));
    // Turned on again so that the next check rests on SetActive alone.
    above->GetComponent<Image>()->SetEnabled(true);
    above->SetActive(false);
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE)), ElementsAre("Below"));
}

TEST_F(Raycast, RotatedAndScaledRectsAreHitWhereTheyAre) {
    GameObject* bar = Target("Bar", nullptr, {400, 20});
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    bar->transform()->SetLocalScale({1, 0.5f, 1});
    // Turned upright: 20 * 0.5 wide, 400 high.
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE + Vector2{0, 190})), ElementsAre("Bar"));
    // 8 px aside lies within the bar's unscaled half thickness of 10 but outside the scaled 5.
    EXPECT_THAT(Names(GraphicRaycaster::RaycastAll(CENTRE + Vector2{8, 0})), IsEmpty());
}

using ButtonDispatch = UIFixture;

TEST_F(ButtonDispatch, ClickThatDestroysTheButtonEndsTheSequenceCleanly) {
    // Both ways are tried: the object goes in the middle of its own click, or later at the flush.
    for (bool immediate : {true, false}) {
        GameObject* go = Target("Button", nullptr, {200, 200});
        auto* button = go->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&, go, immediate] {
            ++clicks;
            immediate ? DestroyImmediate(go) : Destroy(go);
        });
        button->onClick.AddListener([&] { ++clicks; });  // still heard: the call was under way
        UIPointer(0).Tap(CENTRE);
        // Carries out the deferred Destroy, so that the second tap finds no button and the count
        // stays at 2.
        World::Get().FlushDestroys();
        EXPECT_EQ(clicks, 2) << "immediate " << immediate;
        EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(0));
        UIPointer(0).Tap(CENTRE);
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(ButtonDispatch, NonInteractableButtonTakesThePressButDoesNotClick) {
    Target("Behind", nullptr, {400, 400});
    // Built without a recorder, so an empty list means that Behind got nothing.
    GameObject* go = MakeRect("Button", canvasObject, {200, 200})->gameObject();
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    UIPointer(0).Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(calls(), IsEmpty());  // the press does not fall through to what is behind
    button->SetInteractable(true);
    UIPointer(0).Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
