/*
 * Drives an animator with fixed time steps and checks which state it is in, how far along it is
 * and which clip events were called. Each test builds an object from a small JSON controller,
 * changes parameters or jumps to a state, and then advances time. The first group covers
 * parameters and the transitions they fire. The second covers time running past the end of a clip,
 * where the remainder carries over into the next state and events must still be called in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestScene.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Idle loops; the "Open" trigger plays Open once, which returns to Idle at its end.
constexpr const char* kBanner = R"({
  "parameters": [{"name": "Open", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Open", "clip": {"length": 1}, "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Idle", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Open", "conditions": ["Open"]}]}]})";

using AnimatorTriggers = AnimTest;

TEST_F(AnimatorTriggers, TriggerFiresItsTransitionOnceAndWaitsWhereItCannotFire) {
    Animator* a = Animate(MakeObject(), kBanner);
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->SetTrigger("Open");
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Open");
    // The transition fires before the step's time is spent, so the whole 0.1 s already counts for
    // Open, whose clip is 1 s long.
    EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-4f);

    // Set again while in Open, where nothing uses it: it waits, and Open plays again right after Idle.
    a->SetTrigger("Open");
    // Nine frames bring Open from 0.1 s to its end at 1 s. It exits to Idle, where the waiting
    // trigger fires within the same frame, so Open starts over close to 0.
    Frames(9, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Open");
    EXPECT_LT(a->normalizedTime(), 0.05f);

    // Consumed: once Open is over, Idle stays.
    Frames(12, 0.1f);
    // 1.2 s is enough for the second run of Open to end.
    EXPECT_EQ(a->currentStateName(), "Idle");
    Frames(20, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTriggers, ResetTriggerCancelsAWaitingTrigger) {
    Animator* a = Animate(MakeObject(), kBanner);
    a->SetTrigger("Open");
    a->ResetTrigger("Open");
    // A trigger that was still set would start Open in the first of these frames.
    Frames(3, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTriggers, DeactivationRestartsTheDefaultStateWithParametersCleared) {
    GameObject* go = MakeObject();
    Animator* a = Animate(go, kBanner);
    a->SetTrigger("Open");
    Frames(5, 0.1f);
    a->SetTrigger("Open");  // waiting for Idle
    go->SetActive(false);
    go->SetActive(true);
    // Checked before any frame is stepped: the restart is complete as soon as the object is active
    // again.
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_EQ(a->normalizedTime(), 0.0f);
    // Had either trigger survived, the first of these frames would have entered Open.
    Frames(3, 0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTriggers, UnknownOrMistypedParametersAreLoggedNotThrown) {
    Animator* a = Animate(MakeObject(), kBanner);
    a->SetTrigger("Opne");
    a->SetBool("Open", true);
    // ASSERT ends the test here if a line is missing, since the indexing below would run past the
    // end.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0],
                HasSubstr("parameter \"Opne\" does not exist in controller \"Animations/Test\""));
    EXPECT_THAT(log.lines()[1],
                HasSubstr("\"Open\" of controller \"Animations/Test\" is a trigger, not a bool"));
    // The refused SetBool() must not have set the trigger of that name, or this frame would enter
    // Open.
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTriggers, BoolIntAndFloatConditions) {
    Animator* a = Animate(MakeObject(), R"({
      "parameters": [{"name": "Lit", "type": "bool"}, {"name": "Count", "type": "int", "default": 1},
                     {"name": "Heat", "type": "float"}],
      "states": [
        {"name": "Dark", "transitions": [
          {"to": "Lit", "conditions": ["Lit"]},
          {"to": "Many", "conditions": [{"parameter": "Count", "mode": "greater", "threshold": 2}]}]},
        {"name": "Lit", "transitions": [
          {"to": "Dark", "conditions": [{"parameter": "Lit", "mode": "ifNot"}]},
          {"to": "Hot", "conditions": [{"parameter": "Heat", "mode": "greater", "threshold": 0.5}]}]},
        {"name": "Many"}, {"name": "Hot"}]})");
    // Count starts at its default of 1, which is not greater than 2, and Lit starts false, so
    // neither transition out of Dark fires.
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Dark");
    a->SetBool("Lit", true);
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Lit");
    a->SetBool("Lit", false);
    // With Lit false and Count at 3, the next step first takes the ifNot transition to Dark and
    // then, as 3 > 2, the one to Many.
    a->SetInteger("Count", 3);
    Frame(0.1f);  // back to Dark, and on to Many in the same step
    EXPECT_EQ(a->currentStateName(), "Many");
    EXPECT_EQ(a->GetInteger("Count"), 3);

    // Many has no transitions, so it takes a jump to leave it.
    a->Play("Lit");
    // Lit is still false from above; left so, the ifNot transition, which is listed first, would
    // have its condition met and lead to Dark instead.
    a->SetBool("Lit", true);
    a->SetFloat("Heat", 0.75f);
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "Hot");
}

using AnimatorClipEnd = AnimTest;

// A plays 0.5 s, then B 0.5 s, then C loops; each clip has an event at its end.
constexpr const char* kChain = R"({"states": [
    {"name": "A", "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "Ping"}]},
     "transitions": [{"to": "B", "exitTime": 1}]},
    {"name": "B", "clip": {"length": 0.5,
                           "events": [{"time": 0.25, "function": "Pong"}, {"time": 0.5, "function": "Ping"}]},
     "transitions": [{"to": "C", "exitTime": 1.0}]},
    {"name": "C", "clip": {"length": 1, "loop": true}}]})";

TEST_F(AnimatorClipEnd, TransitionsAtClipEndInOrderWithTheirEvents) {
    Animator* a = Animate(MakeObject(), kChain);
    // 0.4 s falls short of A's 0.5 s. The next frame reaches the end, calls the event placed there
    // and moves on to B.
    Frames(4, 0.1f);
    EXPECT_EQ(a->currentStateName(), "A");
    EXPECT_TRUE(calls.empty());
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "B");
    EXPECT_THAT(calls, ElementsAre("Ping@Banner"));
}

TEST_F(AnimatorClipEnd, OneLongFrameRunsThroughSeveralStatesWithoutSkippingEvents) {
    Animator* a = Animate(MakeObject(), kChain);
    // 1.2 s uses up 0.5 s in A and 0.5 s in B and leaves 0.2 s for C, passing A's Ping, B's Pong
    // and B's Ping on the way.
    Frame(1.2f);
    EXPECT_EQ(a->currentStateName(), "C");
    EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);
    EXPECT_THAT(calls, ElementsAre("Ping@Banner", "Pong@Banner", "Ping@Banner"));
}

TEST_F(AnimatorClipEnd, EventAtTheEndCallsItsMethodOnceAndMayDestroyTheObject) {
    GameObject* go = MakeObject();
    Animate(go, OneState(R"({"length": 1, "events": [{"time": 1, "function": "DestroyIt"}]})"));
    // The raw pointer dangles once the event has destroyed the object, so the last check goes
    // through a Ref, which then reads null.
    Ref<GameObject> ref(go);
    Frames(3, 0.3f);
    EXPECT_TRUE(calls.empty());
    // Goes from 0.9 s to 1.2 s, across the event at 1 s.
    Frame(0.3f);
    EXPECT_THAT(calls, ElementsAre("DestroyIt@Banner"));
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(AnimatorClipEnd, PlayJumpsToAStateAndRefusesAnUnknownOne) {
    Animator* a = Animate(MakeObject(), kChain);
    // The second argument is a fraction of the clip: 0.6 of 0.5 s is 0.3 s, and the frame adds 0.1
    // s, which gives 0.4 s or 0.8.
    a->Play("B", 0.6f);
    Frame(0.1f);
    EXPECT_EQ(a->currentStateName(), "B");
    EXPECT_NEAR(a->normalizedTime(), 0.8f, 1e-4f);
    EXPECT_THAT(calls, ElementsAre());  // Pong at 0.25 s lies before the jump
    // An unknown state throws, whereas an unknown parameter is just logged.
    EXPECT_THROW(a->Play("D"), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
