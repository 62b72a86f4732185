/*
 * Checks the text BuildRecordDumpText makes from the prefs: three header lines, then two lines for
 * each stage record. The tests write the prefs through the TempPrefs fixture and compare the whole
 * string, so spacing and line breaks count too.
 */
#include "game/progress/RecordDump.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/progress/SaveAndLoad.h"
#include "tests/progress/TempPrefs.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using engine::Prefs;

using RecordDump = TempPrefs;

TEST_F(RecordDump, AnEmptyStoreShowsTheDefaults) {
    EXPECT_EQ(BuildRecordDumpText(), "Latest played stage: None\nIs All Cleared: 0\nEnding Played: 0\n");
}

TEST_F(RecordDump, ListsEveryRecordInListOrderWithTimesCutTowardsZero) {
    Prefs::SetString(SaveAndLoad::LATEST_PLAYED_STAGE, "Stage203");
    Prefs::SetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, 1);
    Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1);
    // A record prints its best time, first time, items used, total items and first-clear items in
    // that order: Best(59.99f, 3), First(61.5f, 4) and Total(7) give 59 <61>, then 3 / 7 <4>. NaN
    // has no whole seconds and prints by name.
    SaveAndLoad::SaveSerialized(
        SaveAndLoad::STAGE_INFO_LIST_KEY,
        std::vector<StageInfo>{Record("Stage202").Cleared().Best(59.99f, 3).First(61.5f, 4).Total(7),
                               Record("Stage203"),
                               Record(std::nullopt)
                                   .Cleared()
                                   .Best(-0.5f, 1)
                                   .First(std::numeric_limits<float>::quiet_NaN(), 3)
                                   .Total(2),
                               Record("Stage807").Cleared().Best(3e9f, 0)});
    EXPECT_EQ(BuildRecordDumpText(),
              "Latest played stage: Stage203\n"
              "Is All Cleared: 1\n"
              "Ending Played: 1\n"
              "Stage202 / True / 59 <61> \n"
              "3 / 7 <4> \n"
              "Stage203 / False / 0 <0> \n"
              "0 / 0 <0> \n"
              " / True / 0 <NaN> \n"  // a null name prints as nothing; -0.5 cuts to 0, not -0
              "1 / 2 <3> \n"
              "Stage807 / True / 3000000000 <0> \n"  // beyond an int, still whole seconds
              "0 / 0 <0> \n");
}

}  // namespace
}  // namespace game
