#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/ComponentRegistry.h"
#include "game/presentation/FPSCounter.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/CloudCanvas.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// Frames of 1/21 s: every reading is 21 frames per second.
class FrameRateMeter : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameTypes(); }
    FPSCounter* MakeCounter() { return engine::GameObject::Create("FPS Counter")->AddComponent<FPSCounter>(); }
    EngineHarness h{SourceDir() / "content", 1.0 / 21.0};
};

TEST_F(FrameRateMeter, NineteenSlowReadingsWarnOnceAndStopCollecting) {
    FPSCounter* counter = MakeCounter();
    h.Step(1 + 18 * 21 + 20);  // just short of the 19th reading
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), 0);
    h.Step(2);
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT), 1);
    EXPECT_TRUE(counter->alertDisplayed);
    EXPECT_EQ(counter->fpsArr[0], 21);
    EXPECT_EQ(counter->fpsArr[18], 21);
    EXPECT_EQ(counter->fpsArr[19], 0) << "the unwritten slot counted as 0: 399 < 400";
    ASSERT_TRUE(CloudCanvas::Instance);
    EXPECT_TRUE(CloudCanvas::Instance->panelParent->activeSelf());
    EXPECT_EQ(CloudCanvas::Instance->notificationText->text().rfind("The game is running slowly", 0), 0u);
    h.Step(21 * 25);
    EXPECT_EQ(counter->index, 19) << "no readings kept after the warning";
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
