#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/FrameRateRequests.h"

namespace game {
namespace {

// The manager as a recorder: each request as "SMOOTH+" (counted), "SMOOTH" (not) or "OPTIMIZED+@2"
// (counted, two seconds from now), and the scene starts a test makes.
struct RecordedRates final : FrameRateRequests {
    std::vector<std::string> requests;
    int sceneStarts = 0;
    bool exists = true;

    void ChangeFramerate(FramerateMode mode, float delayTime, bool updateAnimCount) override {
        std::string r(engine::EnumNames<FramerateMode>::names[static_cast<size_t>(mode)]);
        if (updateAnimCount)
            r += "+";
        if (delayTime > 0.0f)
            r += "@" + std::to_string(static_cast<int>(delayTime));
        requests.push_back(r);
    }
    int SceneStarts() const override { return sceneStarts; }
};

RecordedRates rates;

class FrameRateRaiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        rates = RecordedRates{};
        FrameRateRequests::Service::Provide(
            [](bool) -> FrameRateRequests& { return rates; },
            []() -> FrameRateRequests* { return rates.exists ? &rates : nullptr; });
    }
    using Requests = std::vector<std::string>;
};

TEST_F(FrameRateRaiseTest, EachRaiseIsLoweredExactlyOnce) {
    {
        FrameRateRaise touch(FramerateMode::SMOOTH);
        EXPECT_TRUE(touch.raised());
        touch.Lower();
        touch.Lower();  // a second lowering has nothing to lower
        EXPECT_FALSE(touch.raised());
        FrameRateRaise drag(FramerateMode::SMOOTH);  // its end lowers it
    }
    EXPECT_EQ(rates.requests, (Requests{"SMOOTH+", "OPTIMIZED+", "SMOOTH+", "OPTIMIZED+"}));
}

TEST_F(FrameRateRaiseTest, ARaiseInForceOnlyFollowsANewModeAndIsLoweredOnce) {
    FrameRateRaise script(FramerateMode::BALANCED);
    script.Raise(FramerateMode::SMOOTH);
    script.Lower(2.0f);
    EXPECT_EQ(rates.requests, (Requests{"BALANCED+", "SMOOTH", "OPTIMIZED+@2"}));
}

TEST_F(FrameRateRaiseTest, ARaiseThatASceneStartWipedIsNotLoweredAgain) {
    FrameRateRaise kept(FramerateMode::SMOOTH);
    {
        FrameRateRaise wiped(FramerateMode::SMOOTH);
        ++rates.sceneStarts;  // the count went back to 0 with the scene
        EXPECT_FALSE(wiped.raised());
        wiped.Lower();
    }
    kept.Lower();
    FrameRateRaise again(FramerateMode::BALANCED);  // a new raise after the start counts again
    again.Lower();
    EXPECT_EQ(rates.requests, (Requests{"SMOOTH+", "SMOOTH+", "BALANCED+", "OPTIMIZED+"}));
}

TEST_F(FrameRateRaiseTest, AKnownLengthIsLoweredAfterItAndTheRunsEndLowersNothing) {
    FrameRateRaise::For(FramerateMode::SMOOTH, 2.0f);
    {
        FrameRateRaise last(FramerateMode::SMOOTH);
        rates.exists = false;  // the manager went with the run
    }
    EXPECT_EQ(rates.requests, (Requests{"SMOOTH+", "OPTIMIZED+@2", "SMOOTH+"}));
}

}  // namespace
}  // namespace game
