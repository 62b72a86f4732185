/*
 * Checks the notice banner together with the frame rate it asks for. A shown notice adds one to
 * AnimCount, which lifts the target rate from 30 to 60; when its hold time ends the count drops,
 * and the rate falls back at zero. The tests move time on by fixed steps of the harness and look
 * at both sides just before and just after a release is due.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/CloudCanvas.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Application;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

class Banner : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        rate = OptimizationManager::GetInstance(true);
        banner = CloudCanvas::GetInstance();
    }
    bool Showing() const { return banner->panelParent->activeSelf(); }

    // A step is 0.05 s, so 20 steps make a second; the step counts below rest on this value.
    EngineHarness h{SourceDir() / "content", 0.05};
    OptimizationManager* rate = nullptr;
    CloudCanvas* banner = nullptr;
};

TEST_F(Banner, IsMadeOnceFromItsTemplateAndKeptAcrossScenes) {
    EXPECT_EQ(banner->gameObject()->name, "Cloud Canvas");
    EXPECT_FALSE(Showing());
    engine::SceneManager::LoadScene("Engine Check");
    EXPECT_EQ(CloudCanvas::GetInstance(), banner);
}

TEST_F(Banner, AnEmptyTextShowsNothingAndAsksNothing) {
    banner->DisplayNotification(CloudNotificationType::IDLE, "", CloudNotificationLength::NORMAL);
    EXPECT_FALSE(Showing());
    // The count must not move for an empty text, as no release would follow to bring the rate down
    // again.
    EXPECT_EQ(rate->AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

TEST_F(Banner, ANoticeIsTintedHeldForItsLengthThenReleasesTheFrameRate) {
    banner->DisplayNotification(CloudNotificationType::NEGATIVE, "No internet connection.",
                                CloudNotificationLength::NORMAL);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(banner->notificationText->text(), "No internet connection.");
    EXPECT_EQ(banner->panelImage->color(), banner->negativeColor);
    EXPECT_EQ(banner->notificationText->color(), banner->negativeColor);
    EXPECT_EQ(rate->AnimCount, 1);
    EXPECT_EQ(Application::targetFrameRate, 60);
    h.Step(2);
    EXPECT_EQ(banner->panelParentAnim->currentStateName(), "Open");
    // 2 + 66 steps are 3.4 s and the next 4 make 3.6 s, so the release of a NORMAL notice has to
    // fall between the two checks.
    h.Step(66);  // 3.4 s
    EXPECT_EQ(rate->AnimCount, 1);
    h.Step(4);  // 3.6 s
    EXPECT_EQ(rate->AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
    EXPECT_FALSE(Showing()) << "the animation hides the banner within its hold time";
}

TEST_F(Banner, ASecondNoticeReplacesTheFirstAndTheRateFallsAfterTheLaterHold) {
    banner->DisplayNotification(CloudNotificationType::IDLE, "first", CloudNotificationLength::NORMAL);
    h.Step(20);  // 1 s
    banner->DisplayNotification(CloudNotificationType::POSITIVE, "second", CloudNotificationLength::LONG);
    EXPECT_EQ(banner->notificationText->text(), "second");
    EXPECT_EQ(banner->panelImage->color(), banner->positiveColor);
    // Replacing a notice does not cancel its release: both holds count, and each ends at its own
    // time.
    EXPECT_EQ(rate->AnimCount, 2);
    h.Step(52);  // 3.6 s: the first release has fired
    EXPECT_EQ(rate->AnimCount, 1);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_TRUE(Showing());
    // 52 + 49 = 101 steps of 0.05 s since the second notice, by when the LONG hold must have ended
    // too.
    h.Step(49);  // 5.05 s after the second
    EXPECT_EQ(rate->AnimCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

}  // namespace
}  // namespace game
