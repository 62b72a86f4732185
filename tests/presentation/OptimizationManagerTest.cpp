/*
 * Checks how requests for a higher or lower frame rate are counted and turned into
 * Application::targetFrameRate. A SMOOTH or BALANCED request adds one to AnimCount, an OPTIMIZED
 * one takes one off, and the rate falls back to 30 when the count reaches 0. With the setting at 0
 * the rate stays at 30 while the count still runs. Two table-driven suites replay lists of steps
 * and compare rate, count and log after each. GetInstance(true) stands for a scene start and
 * resets the count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/OptimizationManager.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Application;
using engine::testing::EngineHarness;
using engine::testing::FixturesDir;

class FramerateTest : public ::testing::Test {
protected:
    void SetUp() override { h.LoadScene("Empty"); }
    OptimizationManager& Manager(int optMode) {
        // Stored before the manager is fetched, so that the fetch finds the wanted setting.
        engine::Prefs::SetInt("OPT_MODE", optMode);
        return *OptimizationManager::GetInstance(true);
    }
    // The log tells when the count leaves 0 and when it comes back, and nothing else about it.
    void ExpectRestLinesFor(int countBefore, int countAfter, const char* what) {
        // Going from 0 to 1 logs a start and from 1 to 0 an end. 1 to 2 logs neither, and nor does
        // a surplus lower that stays at 0.
        bool started = countBefore == 0 && countAfter > 0, ended = countBefore > 0 && countAfter == 0;
        EXPECT_EQ(h.log.Count(OptimizationManager::ANIMATING_LOG), started ? 1u : 0u) << what;
        EXPECT_EQ(h.log.Count(OptimizationManager::AT_REST_LOG), ended ? 1u : 0u) << what;
        // Each call must see only the lines of its own step, which is why callers also clear the
        // log before their first one.
        h.log.Clear();
    }
    // No frame length is given; the default is 1/60 s, so 60 steps make a second.
    EngineHarness h{FixturesDir() / "content"};
};

struct Request {
    FramerateMode mode;
    int rate;   // target frame rate after the request
    int count;  // AnimCount after it
};

struct Sequence {
    // Becomes part of the test name, so it has to be unique in its suite and free of spaces and
    // punctuation.
    const char* label;
    int optMode;
    std::vector<Request> requests;
};

class Requests : public FramerateTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(Requests, RateAndCountFollowEachImmediateRequest) {
    OptimizationManager& m = Manager(GetParam().optMode);
    EXPECT_EQ(Application::targetFrameRate, 30);
    h.log.Clear();
    for (const Request& r : GetParam().requests) {
        const int before = m.AnimCount;
        // A delay of -1 applies the request at once, so the checks follow without a frame in
        // between.
        m.ChangeFramerate(r.mode, -1.0f, true);
        EXPECT_EQ(Application::targetFrameRate, r.rate);
        EXPECT_EQ(m.AnimCount, r.count);
        ExpectRestLinesFor(before, r.count, "request");
    }
}

using M = FramerateMode;
// In LastLowerReturnsToThirty the first lower leaves one raise open and the rate at 60, the second
// brings 30, and the third keeps the count at 0 instead of taking it to -1. BALANCED after SMOOTH
// gives 45, as the latest raise decides the rate. DEFAULT is not counted; it lifts the cap with -1
// only under setting 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Requests,
    ::testing::Values(Sequence{"OptimisationOnHoldsThirty", 0, {{M::SMOOTH, 30, 1}, {M::OPTIMIZED, 30, 0}}},
                      Sequence{"LastLowerReturnsToThirty",
                               1,
                               {{M::SMOOTH, 60, 1},
                                {M::SMOOTH, 60, 2},
                                {M::OPTIMIZED, 60, 1},
                                {M::OPTIMIZED, 30, 0},
                                {M::OPTIMIZED, 30, 0}}},
                      Sequence{"LastRaiseWins", 1, {{M::SMOOTH, 60, 1}, {M::BALANCED, 45, 2}}},
                      Sequence{"DefaultRemovesTheCap", 1, {{M::DEFAULT, -1, 0}}},
                      Sequence{"DefaultUnderOptimisation", 0, {{M::DEFAULT, 30, 0}}}),
    [](const ::testing::TestParamInfo<Sequence>& p) { return std::string(p.param.label); });

// The delay holds back the count and the mode as well as the rate, so the animation still counts
// as running until the time is up.
TEST_F(FramerateTest, DelayedLowerChangesNothingUntilItsTime) {
    OptimizationManager& m = Manager(1);
    m.ChangeFramerate(M::SMOOTH, -1.0f, true);
    m.ChangeFramerate(M::OPTIMIZED, 2.0f, true);
    h.Step(119);  // 1.98 s
    EXPECT_EQ(m.AnimCount, 1);
    EXPECT_EQ(m.curFramerateMode, M::SMOOTH);
    EXPECT_EQ(Application::targetFrameRate, 60);
    // Two more frames make 121, or 2.02 s, just past the delay.
    h.Step(2);
    EXPECT_EQ(m.AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

// Sequences that mix resets, delays and the setting; the rate and the count after each step.
struct Step {
    const char* what;
    // Takes the harness as well, because a step may let time pass instead of making a request.
    std::function<void(OptimizationManager&, EngineHarness&)> act;
    int rate;
    int count;
};

struct Bookkeeping {
    const char* label;
    int optMode;
    std::vector<Step> steps;
};

// In this and the following helpers, rate and count are the values expected afterwards, not
// arguments of the request. Raise(30, 1) is a raise that is counted but held at 30 by the setting.
Step Raise(int rate, int count) {
    return {"SMOOTH", [](OptimizationManager& m, EngineHarness&) { m.ChangeFramerate(M::SMOOTH, -1, true); },
            rate, count};
}
Step Lower(int rate, int count) {
    return {"OPTIMIZED",
            [](OptimizationManager& m, EngineHarness&) { m.ChangeFramerate(M::OPTIMIZED, -1, true); }, rate,
            count};
}
// The expected values apply right after the request, before the 2 s have passed, so they match
// those of the step before.
Step LowerIn2s(int rate, int count) {
    return {"OPTIMIZED in 2 s",
            [](OptimizationManager& m, EngineHarness&) { m.ChangeFramerate(M::OPTIMIZED, 2.0f, true); }, rate,
            count};
}
Step Wait3s(int rate, int count) {
    // 180 frames are 3 s, enough for a lower delayed by 2 s to land.
    return {"3 s later", [](OptimizationManager&, EngineHarness& h) { h.Step(180); }, rate, count};
}
Step SceneStart(int rate, int count) {
    return {"scene start",
            [](OptimizationManager&, EngineHarness&) { OptimizationManager::GetInstance(true); }, rate,
            count};
}
Step Setting(int optMode, int rate, int count) {
    // optMode is captured by value because the step runs long after this function has returned.
    return {"setting", [optMode](OptimizationManager& m, EngineHarness&) { m.ChangeOptMode(optMode); }, rate,
            count};
}

class Sequences : public FramerateTest, public ::testing::WithParamInterface<Bookkeeping> {};

TEST_P(Sequences, RateAndCountAfterEachStep) {
    OptimizationManager& m = Manager(GetParam().optMode);
    h.log.Clear();
    for (const Step& step : GetParam().steps) {
        const int before = m.AnimCount;
        step.act(m, h);
        EXPECT_EQ(Application::targetFrameRate, step.rate) << step.what;
        EXPECT_EQ(m.AnimCount, step.count) << step.what;
        ExpectRestLinesFor(before, step.count, step.what);
    }
}

// In the first case the scene start sets the count to 0 and the next raise makes it 1. Three
// seconds later it must still be 1; had the earlier delayed lower survived, it would have ended
// the new animation at 30. The second case shows that a lower asked for after a scene start still
// lands. The last three switch to setting 1, which gives 60 only while the count is above 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sequences,
    ::testing::Values(
        Bookkeeping{
            "ALowerPendingAtASceneStartIsDropped",
            1,
            {Raise(60, 1), LowerIn2s(60, 1), SceneStart(30, 0), Raise(60, 1), Wait3s(60, 1), Lower(30, 0)}},
        Bookkeeping{"ALowerAfterASceneStartStillLands",
                    1,
                    {SceneStart(30, 0), Raise(60, 1), LowerIn2s(60, 1), Wait3s(30, 0)}},
        Bookkeeping{"OptimisationOffWithNothingMovingStaysAtThirty",
                    0,
                    {Raise(30, 1), SceneStart(30, 0), Setting(1, 30, 0), Raise(60, 1), Lower(30, 0)}},
        Bookkeeping{"OptimisationOffAfterTheLastLowerStaysAtThirty",
                    0,
                    {Raise(30, 1), LowerIn2s(30, 1), Wait3s(30, 0), Setting(1, 30, 0)}},
        Bookkeeping{"OptimisationOffWhileSomethingMovesRaises", 0, {Raise(30, 1), Setting(1, 60, 1)}}),
    [](const ::testing::TestParamInfo<Bookkeeping>& p) { return std::string(p.param.label); });

TEST_F(FramerateTest, SwitchingTheSettingReappliesTheModeWithoutCounting) {
    OptimizationManager& m = Manager(0);
    m.ChangeFramerate(M::SMOOTH, -1.0f, true);
    h.log.Clear();
    // SMOOTH was already in force but held to 30, so the new setting brings 60 at once. The count
    // stays at 1, since a change of setting is not a request.
    m.ChangeOptMode(1);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(m.AnimCount, 1);
    EXPECT_EQ(Application::antiAliasing, 2);
    m.ChangeOptMode(0);
    EXPECT_EQ(Application::targetFrameRate, 30);
    EXPECT_EQ(Application::antiAliasing, 0);
    // Comparing the whole log also proves that no animating or at-rest line was written.
    EXPECT_EQ(h.log.lines(), (std::vector<std::string>{"Optimization Manager - Anti-aliasing Enabled",
                                                       "Optimization Manager - Anti-aliasing Disabled"}));
}

TEST_F(FramerateTest, FirstUseAppliesTheStoredSettingOrOptimisationOff) {
    // Fetched directly because Manager() would store a setting first. With none stored the mode is
    // 1, the one that lets rates above 30 through.
    OptimizationManager& m = *OptimizationManager::GetInstance(false);
    EXPECT_EQ(m.GetCurOptMode(), 1);
    EXPECT_TRUE(h.log.Contains("Optimization Manager - Anti-aliasing Enabled"));
    EXPECT_EQ(m.gameObject()->name, "Framerate Manager");
    EXPECT_EQ(OptimizationManager::GetInstance(false), &m) << "one manager for the run";
}

TEST_F(FramerateTest, OldDeviceRequestsApplyOnlyOnOldDevices) {
    OptimizationManager& m = Manager(1);
    h.log.Clear();
    // With true as second argument the call is meant for old devices only, so it logs nothing
    // until the device is marked as one.
    m.ChangeAntiAliasing(2, true);
    EXPECT_TRUE(h.log.lines().empty());
    m.SetOldIOSDevice(true);
    m.ChangeAntiAliasing(0, false);
    m.ChangeAntiAliasing(0, true);
    // The two calls made after the marking write one line between them.
    EXPECT_EQ(h.log.lines(), (std::vector<std::string>{"Old iOS Device Detected",
                                                       "Old iOS Device - Anti-aliasing Disabled"}));
}

TEST_F(FramerateTest, TheManagerSurvivesSceneChangesAndSceneStartsResetIt) {
    OptimizationManager& m = Manager(1);
    m.ChangeFramerate(M::SMOOTH, -1.0f, true);
    engine::SceneManager::LoadScene("Empty");
    // The same address shows that the manager outlived the scene. Passing true clears the raise
    // left over from the old scene, which would otherwise hold the rate at 60.
    ASSERT_EQ(OptimizationManager::GetInstance(true), &m);
    EXPECT_EQ(m.AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

}  // namespace
}  // namespace game
