/*
 * Damages a saved file on disk, brings the game back up over it, and checks that the player is
 * told in the log and on the banner that the old file was kept. The progress file goes first and
 * the services file second, through the same cycle. Both share one log, so the count of "Notice:"
 * lines runs on from 1 to 2 instead of starting over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/registry/ComponentRegistry.h"
#include "game/services/LocalGameServices.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/KeptFileNotice.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

TEST(KeptFileNotice, TheStartAfterADamagedFileWasKeptSaysSoOnce) {
    RegisterGameTypes();
    EngineHarness h{SourceDir() / "content"};
    ShowKeptFileNotices();
    EXPECT_FALSE(h.log.Contains("Notice:")) << "nothing was kept";

    // The engine is destroyed before its file is overwritten, so the damaged bytes are what
    // Restart finds.
    h.engine.reset();
    std::ofstream(h.prefsFile, std::ios::binary | std::ios::trunc) << "damaged";
    h.Restart();
    ShowKeptFileNotices();
    ASSERT_EQ(
        h.log.Count("Notice: a damaged progress file was kept as " + h.prefsFile.string() + ".unreadable-"),
        1u);
    // The start's own notices come first and do not hide it: it waits until the banner is free.
    CloudCanvas* banner = CloudCanvas::GetInstance();
    banner->DisplayNotification(CloudNotificationType::POSITIVE, "Ann, welcome!",
                                CloudNotificationLength::NORMAL);
    h.Step(60);
    EXPECT_EQ(banner->notificationText->text(), "Ann, welcome!");
    h.Step(60 * 4);
    EXPECT_EQ(banner->notificationText->text(),
              "Your progress could not be read; begun anew.\nThe old file was kept for "
              "recovery.");

    // The log carries on over the restart, so a count still at 1 means this start added no line.
    h.Restart();
    ShowKeptFileNotices();
    EXPECT_EQ(h.log.Count("Notice:"), 1u) << "said once, not at every start";

    // The services file beside it, the same way.
    const auto services = h.prefsFile.parent_path() / "services.sqlite";
    std::ofstream(services, std::ios::binary) << "damaged";
    // A temporary: it opens the damaged file and is gone again at the end of the statement, before
    // the notice is asked for.
    LocalGameServices{services};
    ShowKeptFileNotices(services);
    EXPECT_EQ(
        h.log.Count("Notice: a damaged services file was kept as " + services.string() + ".unreadable-"), 1u);
    h.Step(60 * 11);
    EXPECT_EQ(CloudCanvas::GetInstance()->notificationText->text(),
              "Your accounts could not be read; begun anew.\nThe old file was kept for recovery.");
    ShowKeptFileNotices(services);
    EXPECT_EQ(h.log.Count("Notice:"), 2u);
}

}  // namespace
}  // namespace game
