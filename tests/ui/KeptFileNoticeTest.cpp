#include <gtest/gtest.h>

#include <fstream>

#include "game/registry/ComponentRegistry.h"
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

    h.engine.reset();
    std::ofstream(h.prefsFile, std::ios::binary | std::ios::trunc) << "damaged";
    h.Restart();
    ShowKeptFileNotices();
    ASSERT_EQ(
        h.log.Count("Notice: a damaged progress file was kept as " + h.prefsFile.string() + ".unreadable-"),
        1u);
    EXPECT_EQ(CloudCanvas::GetInstance()->notificationText->text(),
              "Your saved progress could not be read, so the game started anew.\nThe old file was kept for "
              "recovery.");

    h.Restart();
    ShowKeptFileNotices();
    EXPECT_EQ(h.log.Count("Notice:"), 1u) << "said once, not at every start";
}

}  // namespace
}  // namespace game
