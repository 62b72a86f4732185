#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/presentation/FPSCounter.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/CloudNotification.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// Frames of 1/21 s: every reading is 21 frames per second.
class FrameRateMeter : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameTypes(); }
    FPSCounter* MakeCounter() {
        return engine::GameObject::Create("FPS Counter")->AddComponent<FPSCounter>();
    }
    EngineHarness h{SourceDir() / "content", 1.0 / 21.0};
};

// The first check comes after 19 readings and averages those 19, not 20 with a zero.
TEST(FrameRateMeterCheck, AveragesTheReadingsItHas) {
    RegisterGameTypes();
    struct Case {
        double fps;
        bool warns;
    };
    for (const Case c : {Case{21, false}, Case{20, false}, Case{19, true}}) {
        SCOPED_TRACE(c.fps);
        EngineHarness h{SourceDir() / "content", 1.0 / c.fps};
        FPSCounter* counter = engine::GameObject::Create("FPS Counter")->AddComponent<FPSCounter>();
        h.Step(1 + 19 * static_cast<int>(c.fps) + 1);  // the 19th reading
        EXPECT_EQ(counter->index, 19);
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), c.warns ? 1 : 0);
        EXPECT_EQ(counter->alertDisplayed, c.warns);
    }
}

TEST_F(FrameRateMeter, ASlowAverageWarnsOnceAndStopsCollecting) {
    h.platform.frameSeconds = 1.0 / 15.0;
    FPSCounter* counter = MakeCounter();
    h.Step(1 + 18 * 15 + 14);  // just short of the 19th reading
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), 0);
    h.Step(2);
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), 1);
    EXPECT_TRUE(counter->alertDisplayed);
    EXPECT_EQ(counter->fpsArr[18], 15);
    ASSERT_TRUE(CloudCanvas::Instance);
    EXPECT_TRUE(CloudCanvas::Instance->panelParent->activeSelf());
    EXPECT_EQ(CloudCanvas::Instance->notificationText->text().rfind("The game is running slowly", 0), 0u);
    h.Step(15 * 25);
    EXPECT_EQ(counter->index, 19) << "no readings kept after the warning";
}

// Time in the background or a long load is not a frame rate: the reading across it is dropped.
TEST_F(FrameRateMeter, AReadingAcrossAStallIsDropped) {
    FPSCounter* counter = MakeCounter();
    h.Step(1 + 3 * 21);
    ASSERT_EQ(counter->index, 3);
    h.Step(5);
    h.platform.Advance(30.0);
    h.Step(21);
    EXPECT_EQ(counter->index, 3) << "the stalled reading was kept: " << counter->fpsArr[3];
    h.Step(21);
    EXPECT_EQ(counter->index, 4);
    EXPECT_EQ(counter->fpsArr[3], 21);
}

// The warning counts as given only once the banner showed it: with no text for it, it waits.
TEST_F(FrameRateMeter, TheWarningIsStoredOnlyWhenTheBannerShowsIt) {
    h.platform.frameSeconds = 1.0 / 15.0;
    auto* table = engine::GameObject::Create("Cloud Notification")->AddComponent<CloudNotification>();
    table->dict.emplace();  // loaded, but without "FRAME_DROP"
    CloudNotification::Instance = table;
    FPSCounter* counter = MakeCounter();
    h.Step(1 + 19 * 15 + 1);
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), 0);
    EXPECT_FALSE(counter->alertDisplayed);
    EXPECT_TRUE(h.log.Contains("FRAME_DROP")) << "the missing text is named";
}

TEST_F(FrameRateMeter, ASecondCounterAndACounterAfterTheWarningEndThemselves) {
    FPSCounter* first = MakeCounter();
    engine::Ref<FPSCounter> second = MakeCounter();
    h.Step();
    EXPECT_EQ(FPSCounter::obj.get(), first->gameObject());
    EXPECT_EQ(second.get(), nullptr);

    engine::Prefs::SetInt(SaveAndLoad::FRAME_DROP_ALERT, 1);
    h.Restart();
    engine::Ref<FPSCounter> later = MakeCounter();
    h.Step();
    EXPECT_EQ(later.get(), nullptr);
    EXPECT_EQ(FPSCounter::obj.get(), nullptr);
}

}  // namespace
}  // namespace game
