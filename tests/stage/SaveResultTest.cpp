/*
 * Checks what StageManager::SaveResult stores, returns and sends when a stage is cleared. Each row
 * of CASES gives the stored list before the clear, the clear itself and what must be left
 * afterwards; one parameterised test seeds the preferences, sets up the clear, saves and compares.
 * The return value and the leaderboard flags are read straight after the save, while the calls to
 * the game services are read from the scripted log some frames later. Two plain tests on the same
 * fixture cover the last extra stage and a player who is signed out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/shelf/ItemOnShelf.h"
#include "game/shelf/ItemShelf.h"
#include "tests/stage/StageFlowFixture.h"
#include "tests/support/StageRecords.h"

namespace game::testing {
namespace {

// Enough cleared items on the list that the boards take a score, so posts reach the services.
const StageInfo FILLER = Record("Stage805").Cleared().Best(100, 480).First(100, 480).Total(3);

// The defaults describe a clear in 50 s with 3 items that makes a new score, leaves both flags
// absent, opens the saved game and posts to no board, so a row names only what differs. Designated
// initialisers must follow the order of these fields.
struct Case {
    const char* name;
    std::string stage;
    std::string next;
    std::vector<StageInfo> before;
    int allCleared = 0;  // "IS_ALL_CLEARED" before
    int testMode = -1;   // lboardTestMode
    float time = 50;     // this clear's time
    int used = 3;        // this clear's items
    bool newScore = true;
    std::vector<StageInfo> after;  // the stored list, compared in full
    int bestFlag = -1;             // "BEST_LBOARD_TO_BE_UPDATED" as saved; -1 absent
    int firstFlag = -1;            // "FIRST_LBOARD_TO_BE_UPDATED" as saved
    bool synced = true;            // the saved game opened
    std::vector<int> boards = {};  // boards posted, 0 first play, 1 best play
};

// GoogleTest finds this overload by its argument's namespace and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SaveResult : public StageFlowTest, public ::testing::WithParamInterface<Case> {
protected:
    // Each row runs in a loaded Stage101; the test then renames the active scene, so a row can
    // stand for Stage806 or StageA14 without loading it.
    void SetUp() override { LoadStage("Stage101"); }

    std::vector<int> PostedBoards() const {
        const ServiceConfig& config = GPGSManager::GetInstance()->Config();
        std::vector<int> boards;
        for (const std::string& call : services->callLog) {
            // The space after the board's id keeps an id from matching a longer one that begins
            // with it. The log is read in call order, so the result also shows which board was
            // posted first.
            if (call.rfind("ReportScore " + config.firstPlayLeaderboard + " ", 0) == 0)
                boards.push_back(0);
            if (call.rfind("ReportScore " + config.bestPlayLeaderboard + " ", 0) == 0)
                boards.push_back(1);
        }
        return boards;
    }
};

TEST_P(SaveResult, KeepsTheBetterRecordUnlocksTheNextAndPosts) {
    const Case& c = GetParam();
    // The list has to be stored before SaveResult runs, since the new clear is compared with the
    // record found there.
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, c.before);
    engine::Prefs::SetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, c.allCleared);
    engine::SceneManager::GetActiveScene()->name = c.stage;
    StageManager& sm = stage();
    sm.nextStageName = c.next;
    sm.lboardTestMode = c.testMode;
    ItemShelf& shelf = *h.Require("Item Shelf").GetComponent<ItemShelf>();
    // Used items are the gap between maxItemCount and itemCount, so lowering the first item's
    // count by c.used makes the shelf look played; with used = 2 it stands two below its maximum.
    shelf.itemOnShelfList[0]->itemCount = shelf.itemOnShelfList[0]->maxItemCount - c.used;
    h.Step();
    // Calls made while the stage was loading must not count as calls of the save.
    services->callLog.clear();

    engine::Time::time = 1000.0;  // whole seconds, so the clear time is exact
    // With time = 50 the start is 950, and 1000 - 950 gives exactly 50 in a float, so the stored
    // times can be compared with EXPECT_EQ.
    sm.startTime = 1000.0f - c.time;
    EXPECT_EQ(sm.SaveResult(), c.newScore);
    // The flags as the save left them; a successful post clears them later.
    auto flag = [](const std::string& key) {
        // Absent and 0 are different results here: -1 means the save never wrote the flag, 0 that
        // it wrote it with nothing to post.
        return engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key) : -1;
    };
    EXPECT_EQ(flag(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED), c.bestFlag);
    EXPECT_EQ(flag(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED), c.firstFlag);
    // The calls to the services are checked only after these frames, so that work the save leaves
    // for later frames is logged too.
    for (int i = 0; i < 10; ++i) h.Step();

    EXPECT_EQ(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY).size(),
              c.after.size());
    const auto stored = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    // The size check above does not stop the test, so the loop runs to the shorter length and
    // never reads past either list.
    for (size_t i = 0; i < std::min(stored.size(), c.after.size()); ++i) {
        EXPECT_EQ(*stored[i].GetStageName(), *c.after[i].GetStageName()) << i;
        EXPECT_EQ(stored[i].GetIsCleared(), c.after[i].GetIsCleared()) << i;
        EXPECT_EQ(stored[i].GetClearTime(), c.after[i].GetClearTime()) << i;
        EXPECT_EQ(stored[i].GetUsedItemNum(), c.after[i].GetUsedItemNum()) << i;
        EXPECT_EQ(stored[i].GetFirstClearTime(), c.after[i].GetFirstClearTime()) << i;
        EXPECT_EQ(stored[i].GetFirstUsedItemNum(), c.after[i].GetFirstUsedItemNum()) << i;
    }
    // The key must exist after each row, even one where the stored list stays as it was.
    EXPECT_TRUE(engine::Prefs::HasKey(SaveAndLoad::LATEST_UPDATE_TIME));
    const bool opened = std::count(services->callLog.begin(), services->callLog.end(),
                                   "OpenSavedGame " + SaveAndLoad::STAGE_INFO_PACKAGE) > 0;
    EXPECT_EQ(opened, c.synced);
    EXPECT_EQ(PostedBoards(), c.boards);
}

// Fewer items win before a shorter time: 2 items in 80 s beat 3 in 60 s, while 3 items in 10 s
// lose to 2 in 50 s. The first-clear values never change once set. An improved record moves to the
// end of the list, which is why Stage102 then comes before Stage101. SaveResult also returns true
// when only the next stage is added, as in AReplayOnlyAddsTheSuccessor. FILLER must stay defined
// above this list, because objects at namespace scope in one file are initialised from top to
// bottom.
const std::vector<Case> CASES = {
    {.name = "FirstClear",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {},
     .after = {Record("Stage101").Cleared().Best(50, 3).First(50, 3).Total(3), Record("Stage102")}},
    {.name = "FirstClearOfAnUnlockedStage",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101")},
     .time = 40,
     .after = {Record("Stage101").Cleared().Best(40, 3).First(40, 3).Total(3), Record("Stage102")},
     .bestFlag = 0},
    {.name = "FewerItemsButSlower",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101").Cleared().Best(60, 3).First(70, 3).Total(3), Record("Stage102")},
     .time = 80,
     .used = 2,
     .after = {Record("Stage102"), Record("Stage101").Cleared().Best(80, 2).First(70, 3).Total(3)},
     .bestFlag = 0},
    {.name = "SameItemsAndTime",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101").Cleared().Best(50, 3).First(50, 3).Total(3), Record("Stage102")},
     .newScore = false,
     .after = {Record("Stage101").Cleared().Best(50, 3).First(50, 3).Total(3), Record("Stage102")},
     .synced = false},
    {.name = "SameItemsFaster",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101").Cleared().Best(50, 3).First(50, 3).Total(3), Record("Stage102")},
     .time = 49,
     .after = {Record("Stage102"), Record("Stage101").Cleared().Best(49, 3).First(50, 3).Total(3)},
     .bestFlag = 0},
    {.name = "MoreItemsButFaster",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101").Cleared().Best(50, 2).First(50, 2).Total(3), Record("Stage102")},
     .time = 10,
     .newScore = false,
     .after = {Record("Stage101").Cleared().Best(50, 2).First(50, 2).Total(3), Record("Stage102")},
     .synced = false},
    {.name = "AReplayOnlyAddsTheSuccessor",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3)},
     .after = {Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3), Record("Stage102")}},
    {.name = "NoSuccessorForTheMainScene",
     .stage = "Stage101",
     .next = "Main Scene",
     .before = {Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3)},
     .newScore = false,
     .after = {Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3)},
     .synced = false},
    {.name = "FirstClearOfTheLastStoryStagePostsBothBoards",
     .stage = "Stage806",
     .next = "Stage807",
     .before = {FILLER, Record("Stage806")},
     .after = {FILLER, Record("Stage806").Cleared().Best(50, 3).First(50, 3).Total(3), Record("Stage807")},
     .bestFlag = 1,
     .firstFlag = 1,
     .boards = {0, 1}},
    {.name = "ALaterImprovementPostsTheBestBoard",
     .stage = "Stage806",
     .next = "Stage807",
     .before = {FILLER, Record("Stage806").Cleared().Best(60, 3).First(60, 3).Total(3), Record("Stage807")},
     .allCleared = 1,
     .after = {FILLER, Record("Stage807"), Record("Stage806").Cleared().Best(50, 3).First(60, 3).Total(3)},
     .bestFlag = 1,
     .boards = {1}},
    {.name = "AnImprovementBeforeTheStoryIsClearedPostsNothing",
     .stage = "Stage201",
     .next = "Stage202",
     .before = {FILLER, Record("Stage201").Cleared().Best(60, 3).First(60, 3).Total(3), Record("Stage202")},
     .after = {FILLER, Record("Stage202"), Record("Stage201").Cleared().Best(50, 3).First(60, 3).Total(3)},
     .bestFlag = 0},
    {.name = "TheLastExtraStageNeverPosts",
     .stage = "StageA14",
     .next = "Main Scene",
     .before = {FILLER, Record("StageA14").Cleared().Best(60, 3).First(60, 3).Total(3)},
     .allCleared = 1,
     .testMode = 2,
     .after = {FILLER, Record("StageA14").Cleared().Best(50, 3).First(60, 3).Total(3)}},
    {.name = "TestModePostsItsBoardWithoutAnImprovement",
     .stage = "Stage101",
     .next = "Stage102",
     .before = {FILLER, Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3), Record("Stage102")},
     .testMode = 0,
     .newScore = false,
     .after = {FILLER, Record("Stage101").Cleared().Best(30, 3).First(30, 3).Total(3), Record("Stage102")},
     .synced = false,
     .boards = {0}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SaveResult, ::testing::ValuesIn(CASES),
                         [](const auto& row) { return std::string(row.param.name); });

// A TEST_F on this fixture has no parameter, so its body must not call GetParam().
TEST_F(SaveResult, TheLastExtraStageMarksTheExtraCleared) {
    engine::SceneManager::GetActiveScene()->name = "StageA14";
    stage().nextStageName = "";
    stage().SaveResult();
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::IS_RQ_ALL_CLEARED, 0), 1);
    EXPECT_TRUE(h.log.Contains("SetInt - IS_RQ_ALL_CLEARED: 1"));
}

// Without a sign-in the record is still kept; the cloud and the boards wait for the menu.
TEST_F(SaveResult, SignedOutKeepsTheRecordLocally) {
    // Only the stored preference is turned off; the scripted service stays signed in from
    // LoadStage. The empty call log below therefore shows that the preference alone holds the
    // calls back.
    engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, 0);
    services->callLog.clear();
    EXPECT_TRUE(stage().SaveResult());
    h.Step(5);
    // The two records are the cleared Stage101 and the stage it unlocks.
    EXPECT_EQ(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY).size(), 2u);
    EXPECT_TRUE(services->callLog.empty());
}

}  // namespace
}  // namespace game::testing
