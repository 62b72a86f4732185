/*
 * Checks how a playing clip writes its curves into components, transforms and active flags, and
 * when it sends its events. Each test builds objects, attaches a controller with one state through
 * the fixture, steps whole frames by hand and then compares the values with ones worked out from
 * the keys. Numbers and colours are interpolated, while integers and booleans hold the last key
 * passed. Events arrive in the fixture's shared call list, and problems in its captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/ChangeTracker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Text.h"
#include "tests/engine/anim/AnimTestScene.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using AnimationClipProperties = AnimTest;

TEST_F(AnimationClipProperties, ComponentFieldsAndTransformsFollowTheirCurves) {
    GameObject* root = MakeObject();
    auto* panelTint = Child(root, "Panel")->AddComponent<Tint>();
    auto* titleTint = Child(root, "Panel/Title")->AddComponent<Tint>();
    // One clip covers whole fields, single members such as color.a, and transform properties, on
    // the root, its child and its grandchild. The path "Gone" matches no object, and the other
    // curves must still be applied.
    Animate(root, OneState(R"({"length": 1, "curves": [
        {"path": "Panel", "component": "Tint", "field": "color.a", "keys": [[0, 0], [1, 1]]},
        {"path": "Panel/Title", "component": "Tint", "field": "color",
         "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]},
        {"path": "Panel", "component": "Tint", "field": "offset.y", "keys": [[0, 0], [1, 10]]},
        {"path": "Panel", "component": "Tint", "field": "frame", "keys": [[0, 0], [0.4, 3], [1, 6]]},
        {"path": "Panel", "component": "Tint", "field": "flag", "keys": [[0, false], [0.4, true]]},
        {"property": "localPosition.x", "keys": [[0, 0], [1, 100]]},
        {"path": "Panel", "property": "localScale", "keys": [[0, [1, 1, 1]], [1, [2, 2, 2]]]},
        {"path": "Panel", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
        {"path": "Gone", "property": "localPosition", "keys": [[0, [1, 2, 3]]]}]})"));
    uint64_t version = ChangeTracker::version();
    // Two steps of 0.25 s put the clip at 0.5 s, halfway between the keys at 0 and 1: offset.y is
    // 5, the x position 50, the scale 1.5 and the angle 45. The frame and flag curves passed their
    // keys at 0.4, so they give 3 and true.
    Frames(2, 0.25f);

    EXPECT_EQ(panelTint->color, (Color{1, 1, 1, 0.5f}));  // only alpha is keyed
    EXPECT_EQ(titleTint->color, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(panelTint->offset, (Vector2{0, 5}));
    EXPECT_EQ(panelTint->frame, 3);  // ints and bools step from key to key
    EXPECT_TRUE(panelTint->flag);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().x, 50.0f);
    Transform* panel = root->transform()->Find("Panel");
    EXPECT_EQ(panel->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(panel->localEulerAngles().z, 45.0f, 1e-3f);
    // Writing animated values must raise the change version, or code that watches it would miss
    // the movement.
    EXPECT_GT(ChangeTracker::version(), version);
}

TEST_F(AnimationClipProperties, UiImageAndTextColoursAnimateThroughTheirReflectedField) {
    // The fixture registers only the animation types and its own test components, so the UI types
    // are added here before the clip names them.
    RegisterUITypes();
    GameObject* banner = GameObject::Create("Banner", GameObject::TransformKind::RECT);
    auto* image = banner->AddComponent<Image>();
    auto* text = banner->AddComponent<Text>();
    Animate(banner, OneState(R"({"length": 1, "curves": [
        {"component": "Image", "field": "color.a", "keys": [[0, 0], [1, 1]]},
        {"component": "Text", "field": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 1]]]}]})"));
    // At a quarter of the clip the image's alpha has risen to 0.25 and the text's channels have
    // dropped from 1 to 0.75. The image's red, green and blue keep their white, as they have no
    // key.
    Frame(0.25f);
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(text->color(), (Color{0.75f, 0.75f, 0.75f, 1}));
}

TEST_F(AnimationClipProperties, ActiveIsKeyedOffThenOnAgain) {
    GameObject* root = MakeObject();
    GameObject* panel = Child(root, "Panel");
    Animate(root, OneState(R"({"length": 1, "curves": [
        {"path": "Panel", "property": "active", "keys": [[0, true], [0.5, false], [0.9, true]]}]})"));
    // The steps add up to 0.25, 0.55, 0.85, 1.05 and 1.55 s, against keys at 0, 0.5 and 0.9. The
    // last two lie past the end of a clip that does not loop, where the final key's value has to
    // hold. The animator sits on the root, so switching the panel off does not stop it.
    const struct {
        float dt;
        bool active;
    } steps[] = {{0.25f, true}, {0.3f, false}, {0.3f, false}, {0.2f, true}, {0.5f, true}};
    for (const auto& step : steps) {
        Frame(step.dt);
        EXPECT_EQ(panel->activeSelf(), step.active) << "at " << Time::time;
    }
}

TEST_F(AnimationClipProperties, ValuesLeftAloneWhenUnchangedDoNotCountAsChanges) {
    GameObject* root = MakeObject();
    Child(root, "Panel")->AddComponent<Tint>();
    Animate(root, OneState(R"({"length": 1, "curves": [
        {"path": "Panel", "component": "Tint", "field": "alpha", "keys": [[0, 0.5]]}]})"));
    // The first frame moves alpha from its default 1 to 0.5 and may raise the version, so the
    // version is read after it. The second frame arrives at the same 0.5 and must leave the
    // version alone.
    Frame(0.1f);
    uint64_t version = ChangeTracker::version();
    Frame(0.1f);
    EXPECT_EQ(ChangeTracker::version(), version);
}

// The frames all have the same length; expectedEvents counts Ping and Pong together over the whole
// run.
struct LoopCase {
    float dt;
    int frames;
    int expectedEvents;
};

class AnimationClipLoopEvents : public AnimTest, public ::testing::WithParamInterface<LoopCase> {};

// A 1 s loop with Ping at 0 and Pong at 0.5: every pass sends both once, however the frames fall.
TEST_P(AnimationClipLoopEvents, EveryPassSendsEachEventOnce) {
    Animate(MakeObject(), OneState(R"({"length": 1, "loop": true, "events": [
        {"time": 0, "function": "Ping"}, {"time": 0.5, "function": "Pong"}]})"));
    Frames(GetParam().frames, GetParam().dt);
    std::vector<std::string> expected;
    // Ping at 0 comes first in each pass and Pong second, so even places are Ping and odd ones
    // Pong. Comparing the whole list catches a lost, repeated or misplaced event.
    for (int i = 0; i < GetParam().expectedEvents; ++i)
        expected.push_back(i % 2 ? "Pong@Banner" : "Ping@Banner");
    EXPECT_THAT(calls, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, AnimationClipLoopEvents,
                         ::testing::Values(LoopCase{0.25f, 12, 7},    // frames landing on the event times
                                           LoopCase{0.3f, 9, 6},      // frames straddling them
                                           LoopCase{2.75f, 1, 6},     // one frame over almost three passes
                                           LoopCase{0.125f, 3, 1}));  // inside the first half only

TEST_F(AnimationClipProperties, EventWithoutReceiverIsLogged) {
    // Animate puts an EventLog beside the animator, but that component offers no method called
    // Vanish, so the event finds no taker.
    Animate(MakeObject(), OneState(R"({"length": 1, "events": [{"time": 0.5, "function": "Vanish"}]})"));
    Frame(0.6f);
    // Stops the test when the log is empty, as the next lines index its first entry, and also
    // demands that the event is reported once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("\"Vanish\""));
    EXPECT_THAT(log.lines()[0], HasSubstr("no receiver on Banner"));
}

}  // namespace
}  // namespace engine::testing
