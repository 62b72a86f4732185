/*
 * Runs the saved-game synchronisation against scripted services and checks that the device and the
 * cloud end up with the right records. A synchronisation opens the saved game, reads it, merges
 * and commits; completions arrive in later frames, so a test starts it with OpenSavedGame and then
 * steps frames. Scripted outcomes make a step fail, wait or take several frames, which opens the
 * gaps where another device or a new clear can act. Results are read from the local preferences,
 * the cloud copy, the services' call log and the captured log.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/progress/ChangeStamp.h"
#include "game/progress/CloudSync.h"
#include "game/progress/KillPrefButton.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

// The synchronisation alone: a preference file of its own, the scripted services signed in, and
// the banners it asks for collected.
class CloudSyncRig : public ::testing::Test, protected RecordSides {
protected:
    // Members are built before this body, so the directory exists when the preference file is
    // opened in it. The destructor body closes that file before the directory member is destroyed.
    CloudSyncRig() {
        engine::Prefs::Open(dir.path() / "prefs.sqlite");
        services->SetSignedIn(true);
    }
    ~CloudSyncRig() override { engine::Prefs::Close(); }

    // The counter goes up before Pump, so whatever Pump runs already sees the new frame.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++engine::Time::frameCount;
            services->Pump();
        }
    }
    // Releases held completions one a frame until nothing waits.
    void Drain() {
        // The guard ends the loop after 200 deliveries, so a synchronisation that goes on making
        // requests ends in the test's checks and does not hang it.
        for (int guard = 0; guard < 200 && services->Waiting() > 0; ++guard) {
            services->DeliverNext();
            Step(1);
        }
    }

    engine::testing::TempDir dir;
    engine::testing::LogCapture log;
    std::vector<ServiceNotice> notices;
    // Declared last because its callback writes to notices: it is built after that vector and
    // destroyed before it.
    CloudSync sync{services, [this](const ServiceNotice& n) { notices.push_back(n); }};
};

// One row: the records each side starts with, the list that both must hold afterwards, and the two
// flags as 0 or 1.
struct MergeCase {
    const char* name;
    std::vector<StageInfo> local;
    std::vector<StageInfo> cloud;
    std::vector<StageInfo> merged;
    int allCleared;
    int endingPlayed;
};

TEST_F(CloudSyncRig, MergeTable) {
    // Fewer items decide before time does: a time of 50 with 5 items beats 10 with 6, and only
    // between equal counts does 25 beat 30. Where both sides cleared the stage, the first time is
    // the cloud's, even under a local winner. In the second row the local First(40, 6) and the
    // cloud's First(35, 7) give First(35, 6): the time from the cloud, the items from the winner.
    const MergeCase cases[] = {
        {"both cleared, equal items: the faster cloud play wins and keeps its first time",
         {Record("Stage101").Cleared().Best(30, 5).First(40, 6).Total(7)},
         {Record("Stage101").Cleared().Best(25, 5).First(35, 7).Total(7)},
         {Record("Stage101").Cleared().Best(25, 5).First(35, 7).Total(7)},
         0,
         0},
        {"both cleared: fewer local items win and take the cloud's first time",
         {Record("Stage101").Cleared().Best(30, 4).First(40, 6).Total(6)},
         {Record("Stage101").Cleared().Best(25, 5).First(35, 7).Total(7)},
         {Record("Stage101").Cleared().Best(30, 4).First(35, 6).Total(6)},
         0,
         0},
        {"both cleared: fewer cloud items win over a faster local play",
         {Record("Stage101").Cleared().Best(10, 6).First(40, 6).Total(8)},
         {Record("Stage101").Cleared().Best(50, 5).First(35, 7).Total(7)},
         {Record("Stage101").Cleared().Best(50, 5).First(35, 7).Total(7)},
         0,
         0},
        {"an exact tie keeps the local record with the cloud's first time",
         {Record("Stage101").Cleared().Best(25, 5).First(40, 6).Total(7)},
         {Record("Stage101").Cleared().Best(25, 5).First(35, 7).Total(7)},
         {Record("Stage101").Cleared().Best(25, 5).First(35, 6).Total(7)},
         0,
         0},
        {"cleared only in the cloud",
         {Record("Stage102")},
         {Record("Stage102").Cleared().Best(20, 3).First(20, 3).Total(5)},
         {Record("Stage102").Cleared().Best(20, 3).First(20, 3).Total(5)},
         0,
         0},
        {"cleared only locally",
         {Record("Stage102").Cleared().Best(20, 3).First(20, 3).Total(5)},
         {Record("Stage102")},
         {Record("Stage102").Cleared().Best(20, 3).First(20, 3).Total(5)},
         0,
         0},
        {"a record on one side only is copied; cloud order first",
         {Record("Stage101").Cleared().Best(9, 2).First(9, 2).Total(4), Record("Stage103")},
         {Record("Stage102").Cleared().Best(8, 1).First(8, 1).Total(3)},
         {Record("Stage102").Cleared().Best(8, 1).First(8, 1).Total(3),
          Record("Stage101").Cleared().Best(9, 2).First(9, 2).Total(4), Record("Stage103")},
         0,
         0},
        {"derived flags: the story's last stage and the ending, from either side",
         {Record("Stage807").Cleared().Total(2)},
         {Record("Stage806").Cleared().Best(70, 9).First(70, 9).Total(11)},
         {Record("Stage806").Cleared().Best(70, 9).First(70, 9).Total(11),
          Record("Stage807").Cleared().Total(2)},
         1,
         1},
        {"derived flags are recomputed, so an uncleared last stage clears them",
         {Record("Stage806")},
         {Record("Stage101").Cleared().Best(5, 1).First(5, 1).Total(3)},
         {Record("Stage101").Cleared().Best(5, 1).First(5, 1).Total(3), Record("Stage806")},
         0,
         0},
    };
    int n = 0;
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags start at the opposite of what the row expects, so a merge that does not write
        // them fails the row.
        engine::Prefs::SetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, 1 - c.allCleared);
        engine::Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1 - c.endingPlayed);
        // The stamps of the two sides differ in every row, so no row can pass for two sides that
        // already agree. Both use the same n, which goes up after the second use.
        SetLocal(c.local, "local " + std::to_string(n));
        SetCloud(c.cloud, "cloud " + std::to_string(n++));
        int called = 0;
        sync.OpenSavedGame(SAVE, true, [&] { ++called; });
        Step(6);
        // The comparison is ordered, so the cloud's records must come first and those that only
        // the device has after them.
        EXPECT_THAT(Describe(Local()), ElementsAreArray(Describe(c.merged)));
        EXPECT_THAT(Describe(Cloud().GetStageInfoList()), ElementsAreArray(Describe(c.merged)));
        // Both sides must carry one stamp after a merge, or the next synchronisation would find
        // them different again.
        EXPECT_EQ(Cloud().GetLatestUpdateTime(), engine::Prefs::GetString(SaveAndLoad::LATEST_UPDATE_TIME));
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::IS_KAV_ALL_CLEARED), c.allCleared);
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::ENDING_PLAYED), c.endingPlayed);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(sync.SyncRunning());
    }
    // The rows share one rig and one log, so 9 rows must leave exactly 9 successful writes, one
    // for each.
    EXPECT_EQ(log.Count("OnSavedGameWritten: Success"), std::size(cases));
}

TEST_F(CloudSyncRig, EqualStampsAndAgreeingRecordsWriteNothing) {
    SetLocal({Record("Stage101").Cleared().Best(5, 1).First(5, 1).Total(3)}, "same");
    SetCloud({Record("Stage101").Cleared().Best(5, 1).First(5, 1).Total(3)}, "same");
    bool called = false;
    sync.OpenSavedGame(SAVE, true, [&] { called = true; });
    Step(5);
    EXPECT_TRUE(log.Contains("Same latest update time: same"));
    // Entries in the call log go on with the save's name after the call's, so commits are found by
    // how the entry begins.
    EXPECT_EQ(std::count_if(services->callLog.begin(), services->callLog.end(),
                            [](const std::string& c) { return c.rfind("Commit", 0) == 0; }),
              0);
    // The callback goes with a merge into the local records, and here there was none.
    EXPECT_FALSE(called);
}

TEST_F(CloudSyncRig, AnEmptyCloudTakesTheLocalListAndStamp) {
    // No cloud save is set up, so the read gives 0 bytes. The local list then goes up whole with
    // its own stamp: nothing is merged, the local list is not rewritten, and the callback does not
    // run.
    SetLocal({Record("Stage101")}, "local stamp");
    bool called = false;
    sync.OpenSavedGame(SAVE, true, [&] { called = true; });
    Step(5);
    EXPECT_EQ(Cloud().GetLatestUpdateTime(), "local stamp");
    EXPECT_THAT(Describe(Cloud().GetStageInfoList()),
                ElementsAreArray(Describe(std::vector<StageInfo>{Record("Stage101")})));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("CompareAndUpdate - cloudData len: 0"));
    EXPECT_FALSE(log.Contains("UpdateLocalStageInfoList"));
    EXPECT_TRUE(log.Contains("OnSavedGameWritten: Success"));
}

TEST_F(CloudSyncRig, EveryFailureStatusLeavesTheLocalRecordsOrKeepsTheMerge) {
    const ServiceStatus failures[] = {ServiceStatus::NETWORK_ERROR,  ServiceStatus::AUTHENTICATION_ERROR,
                                      ServiceStatus::CONFLICT,       ServiceStatus::TIMEOUT,
                                      ServiceStatus::INTERNAL_ERROR, ServiceStatus::BAD_INPUT};
    const std::vector<StageInfo> local{Record("Stage101").Cleared().Best(30, 5).First(30, 5).Total(7)};
    const std::vector<StageInfo> cloud{Record("Stage101").Cleared().Best(20, 5).First(20, 5).Total(7)};
    for (ServiceStatus status : failures) {
        // 6 statuses at 3 steps, less the conflict on commit that is skipped, make 17 runs.
        for (Call step : {Call::OPEN, Call::READ, Call::COMMIT}) {
            if (step == Call::COMMIT && status == ServiceStatus::CONFLICT)
                continue;  // merged again: ACommitRefusedForANewerVersionIsMergedAgain
            SCOPED_TRACE(std::string(StatusName(status)) + " at step " +
                         std::to_string(static_cast<int>(step)));
            // The runs share the rig, and some leave the merge on the device, so both sides are
            // set again before each.
            SetLocal(local, "local");
            SetCloud(cloud, "cloud");
            // Script covers one coming call, unlike SetDefault, so the next run starts with
            // services that work.
            services->Script(step, Outcome::Fail(status));
            bool called = false;
            log.Clear();
            sync.OpenSavedGame(SAVE, true, [&] { called = true; });
            Step(6);
            EXPECT_FALSE(sync.SyncRunning());
            // Whichever step fails, the cloud is not written and keeps the stamp it was given
            // above.
            EXPECT_EQ(Cloud().GetLatestUpdateTime(), "cloud");
            // Both sides have 5 items, so a merge takes the cloud's 20 over the local 30. The
            // device is updated before the commit, so a failed commit leaves 20 there; a failed
            // open or read comes before the merge and leaves 30.
            if (step == Call::COMMIT) {
                // The local side already holds the merge; the next synchronisation merges again.
                EXPECT_EQ(Local()[0].GetClearTime(), 20);
                EXPECT_TRUE(called);
                EXPECT_TRUE(log.Contains(std::string("OnSavedGameWritten: ") + StatusName(status)));
            } else {
                EXPECT_EQ(Local()[0].GetClearTime(), 30);
                EXPECT_EQ(engine::Prefs::GetString(SaveAndLoad::LATEST_UPDATE_TIME), "local");
                EXPECT_FALSE(called);
                EXPECT_TRUE(log.Contains(StatusName(status)));
            }
        }
    }
}

TEST_F(CloudSyncRig, UnreadableCloudBytesAreKeptAsideBeforeTheyAreWrittenOverAndNeverMerged) {
    const std::vector<uint8_t> garbage{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x42, 0x42};
    const ServiceNotice unreadable = ServiceNotice::Key(
        CloudNotificationType::NEGATIVE, "CLOUD_DATA_UNREADABLE", CloudNotificationLength::LONGER);
    for (bool keepFails : {false, true}) {
        SCOPED_TRACE(keepFails ? "the copy cannot be made" : "the copy is made");
        // Removes what the round before left, so each round starts with the unreadable bytes
        // alone.
        services->db().DeleteSavedGame(services->PlayerId(), SAVE);
        services->PutSavedGame(SAVE, garbage);
        // The copy is named after the version it keeps: version 3 goes to a name ending in
        // .unreadable-3. Copies of different versions therefore do not replace each other.
        const std::string aside = SAVE + ".unreadable-" + std::to_string(services->SavedGame(SAVE).version);
        SetLocal({Record("Stage101").Cleared().Best(30, 5).First(30, 5).Total(7)}, "local");
        // The copy is the first commit of this synchronisation, so failing one commit fails the
        // copy and not the later overwrite.
        if (keepFails)
            services->Script(Call::COMMIT, Outcome::Fail(ServiceStatus::NETWORK_ERROR));
        notices.clear();
        log.Clear();
        bool called = false;
        sync.OpenSavedGame(SAVE, true, [&] { called = true; });
        Step(10);
        EXPECT_FALSE(called);
        EXPECT_FALSE(sync.SyncRunning());
        EXPECT_EQ(Local()[0].GetClearTime(), 30);
        EXPECT_FALSE(log.Contains("UpdateLocalStageInfoList"));
        // A failed copy ends the run before the save itself is touched, since its bytes then exist
        // nowhere else. The player is not told that they were put aside either.
        if (keepFails) {
            EXPECT_EQ(services->SavedGame(SAVE).bytes, garbage) << "nothing is written over an uncopied save";
            EXPECT_TRUE(std::find(notices.begin(), notices.end(), unreadable) == notices.end());
        } else {
            EXPECT_EQ(services->SavedGame(aside).bytes, garbage);
            EXPECT_EQ(Cloud().GetLatestUpdateTime(), "local");
            EXPECT_TRUE(log.Contains("does not read"));
            // Told once the copy is kept and the device's records are saved over it, in place of the
            // save's own notice, which would hide it.
            EXPECT_EQ(notices, std::vector<ServiceNotice>{unreadable});
        }
    }
}

// Another device commits between this one's read and its commit: the commit is refused and the
// newer version merged, so both devices' clears end up on both sides. A service that refuses every
// time is given up on after a bounded number of merges.
TEST_F(CloudSyncRig, ACommitRefusedForANewerVersionIsMergedAgain) {
    SetLocal({Record("Stage101").Cleared().Best(30, 5).First(30, 5).Total(7)}, "local");
    SetCloud({Record("Stage102").Cleared().Best(20, 4).First(20, 4).Total(6)}, "cloud");
    // Holds the commit, which leaves a gap between this run's read and its write.
    services->Script(Call::COMMIT, Outcome::Pending());
    sync.OpenSavedGame(SAVE, false, nullptr);
    // Three frames are enough to pass the open and the read, and the check below confirms that the
    // commit is what waits now.
    Step(3);
    ASSERT_EQ(services->Held(), std::vector<std::string>{"CommitSavedGame " + SAVE});
    StageInfoPackage other = Cloud();
    auto otherList = other.GetStageInfoList();
    otherList.push_back(Record("Stage103").Cleared().Best(10, 3).First(10, 3).Total(5));
    // Stores a newer version while the commit is held, so the version it was based on is no longer
    // current when it is let go.
    SetCloud(otherList, "other device");
    services->DeliverNext();
    Step(8);
    EXPECT_FALSE(sync.SyncRunning());
    EXPECT_TRUE(log.Contains("OnSavedGameWritten: CONFLICT"));
    for (const auto& side : {Local(), Cloud().GetStageInfoList()}) {
        std::vector<std::string> names;
        for (const StageInfo& r : side)
            if (r.GetIsCleared())
                names.push_back(*r.GetStageName());
        // Sorted because only the set of cleared stages matters here, and the merges decide the
        // order.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Stage101", "Stage102", "Stage103"}));
    }

    // From here each commit conflicts, as this sets the default and not a single call. The run has
    // to give up by itself after its allowed number of merges.
    services->SetDefault(Call::COMMIT, Outcome::Fail(ServiceStatus::CONFLICT));
    SetLocal({Record("Stage104").Cleared().Best(1, 1).First(1, 1).Total(3)}, "local again");
    log.Clear();
    sync.OpenSavedGame(SAVE, false, nullptr);
    // Far more frames than the bounded merges need; without a bound the synchronisation would
    // still be running at the check below.
    Step(200);
    EXPECT_FALSE(sync.SyncRunning());
    EXPECT_EQ(log.Count("OnSavedGameWritten: CONFLICT, "),
              static_cast<size_t>(CloudSync::MAX_MERGES_AFTER_CONFLICT));
    EXPECT_TRUE(log.Contains("OnSavedGameWritten: CONFLICT"));
}

// A stage cleared while a synchronisation is in flight, at each step the backend can stop at, with
// the first commit succeeding or failing, and the stamp clock stopped so the clear and the merge
// share a stamp: the clear ends up on both sides.
TEST_F(CloudSyncRig, AClearDuringAnInFlightMergeIsNeverLost) {
    const auto frozen = std::chrono::system_clock::now();
    SetChangeStampClock([frozen] { return frozen; });
    // 5 moments for the clear, 2 results of the first commit, 1 or 2 clears and 2 delivery orders
    // make 40 runs.
    for (int clearAfter = 0; clearAfter <= 4; ++clearAfter) {
        for (ServiceStatus firstCommit : {ServiceStatus::SUCCESS, ServiceStatus::NETWORK_ERROR}) {
            for (bool secondClear : {false, true}) {
                for (bool newestFirst : {false, true}) {
                    SCOPED_TRACE("clear after " + std::to_string(clearAfter) + " deliveries, first commit " +
                                 StatusName(firstCommit) + (secondClear ? ", two clears" : "") +
                                 (newestFirst ? ", newest completion first" : ""));
                    // The runs share one rig, so the save of the run before has to go first.
                    services->db().DeleteSavedGame(services->PlayerId(), SAVE);
                    SetLocal(
                        {Record("Stage101").Cleared().Best(30, 5).First(30, 5).Total(7), Record("Stage102")},
                        "before");
                    SetCloud({Record("Stage101").Cleared().Best(20, 5).First(20, 5).Total(7)}, "cloud");
                    // With each step held, the test and not the frame count decides how far the
                    // synchronisation has come when the clear happens.
                    for (Call c : {Call::OPEN, Call::READ, Call::COMMIT})
                        services->SetDefault(c, Outcome::Pending());
                    // Only the first commit is tied to this status: it is held like the others and
                    // ends with it when released. Later commits use the default set above.
                    services->Script(Call::COMMIT, Outcome::Pending(firstCommit));
                    sync.OpenSavedGame(SAVE, false, nullptr);
                    // The clear's score post waits beside the synchronisation's requests, so the order in
                    // which held completions are let go varies too.
                    auto deliver = [&] {
                        // A call may be waiting without being held yet. Then there is nothing to
                        // release, and a step moves the frames on until there is.
                        const size_t held = services->Held().size();
                        if (held == 0)
                            return Step(1);
                        services->Release(newestFirst ? held - 1 : 0);
                        Step(1);
                    };
                    // Ends early once nothing waits, so the larger values of clearAfter can also
                    // put the clear after a finished synchronisation.
                    for (int i = 0; i < clearAfter && services->Waiting() > 0; ++i) deliver();
                    // Takes the stage's old record out before adding the cleared one, so the list
                    // never holds a stage twice. It then stamps the list and asks for a
                    // synchronisation, which may have to wait for the one in flight.
                    auto clear = [&](const std::string& stage, float time) {
                        auto list = Local();
                        RemoveStageInfo(list, Record(stage));
                        list.push_back(Record(stage).Cleared().Best(time, 4).First(time, 4).Total(6));
                        // With the clock stopped this stamp can equal the one a merge has just
                        // written, so equal stamps alone must not be taken to mean equal records.
                        SetLocal(list, SaveAndLoad::GetCurrentTime());
                        sync.OpenSavedGame(SAVE, false, nullptr);
                        services->ReportScore("CgkIqv44094C95E1", 1, [](bool) {});
                    };
                    services->SetDefault(Call::REPORT_SCORE, Outcome::Pending());
                    clear("Stage102", 42);
                    if (secondClear)
                        clear("Stage103", 43);
                    // Delivers the rest in the chosen order. The clear's own synchronisation
                    // issues new requests on the way, so the loop goes by what is waiting and not
                    // by a count taken beforehand.
                    for (int guard = 0; guard < 200 && services->Waiting() > 0; ++guard) deliver();
                    // A failed first commit leaves the last word to the clear's own synchronisation;
                    // one more run must find nothing to do.
                    for (Call c : {Call::OPEN, Call::READ, Call::COMMIT, Call::REPORT_SCORE})
                        services->SetDefault(c, Outcome::Succeed());
                    sync.OpenSavedGame(SAVE, false, nullptr);
                    Step(6);
                    for (const auto& side : {Local(), Cloud().GetStageInfoList()}) {
                        // Looks up with a bare record of that name and is expected to find a
                        // cleared one, so equality of records must not depend on the clear itself.
                        auto find = [&](const std::string& name) {
                            return std::find(side.begin(), side.end(), Record(name));
                        };
                        // An ASSERT, because the next line reads through the iterator and must not
                        // do so at the end of the list.
                        ASSERT_NE(find("Stage102"), side.end());
                        EXPECT_TRUE(find("Stage102")->GetIsCleared());
                        // Both sides cleared Stage101 with 5 items, so the cloud's 20 must win
                        // over the device's 30 whatever the order of deliveries.
                        EXPECT_EQ(find("Stage101")->GetClearTime(), 20);
                        if (secondClear) {
                            ASSERT_NE(find("Stage103"), side.end());
                            EXPECT_TRUE(find("Stage103")->GetIsCleared());
                        }
                    }
                    EXPECT_EQ(Cloud().GetLatestUpdateTime(),
                              engine::Prefs::GetString(SaveAndLoad::LATEST_UPDATE_TIME));
                    EXPECT_FALSE(sync.SyncRunning());
                }
            }
        }
    }
    // Takes the frozen clock out again; it is set through a free function, not on the rig, and
    // would stay in place for the tests that follow.
    SetChangeStampClock(nullptr);
}

TEST_F(CloudSyncRig, SynchronisationsRunOneAtATimeAndWaitingOnesJoin) {
    SetLocal({Record("Stage101")}, "local");
    // Holds the first synchronisation at its open, so the two calls after it find it still
    // running.
    services->SetDefault(Call::OPEN, Outcome::Pending());
    int calls = 0;
    sync.OpenSavedGame(SAVE, false, [&] { ++calls; });
    sync.OpenSavedGame(SAVE, false, [&] { ++calls; });
    sync.OpenSavedGame(SAVE, false, [&] { ++calls; });
    // The first call runs, the second waits and the third joins the second, so one synchronisation
    // is waiting, not two.
    EXPECT_EQ(sync.WaitingSyncs(), 1u);
    EXPECT_EQ(std::count(services->callLog.begin(), services->callLog.end(), "OpenSavedGame " + SAVE), 1);
    Drain();
    // Three calls led to two opens. The second is needed because local records may change after
    // the running synchronisation has looked at them.
    EXPECT_EQ(std::count(services->callLog.begin(), services->callLog.end(), "OpenSavedGame " + SAVE), 2);
    EXPECT_FALSE(sync.SyncRunning());
}

TEST_F(CloudSyncRig, CompletionsNeverArriveInsideTheCall) {
    SetLocal({Record("Stage101")}, "local");
    sync.OpenSavedGame(SAVE, false, nullptr);
    // Even an outcome that needs no waiting is delivered in a later frame, so callers can count on
    // OpenSavedGame returning before its completions run.
    EXPECT_FALSE(log.Contains("OnSavedDataOpened"));
    // Set before the open completes, because that completion is what issues the read. The read
    // goes out in the first frame and is due 5 frames later: it is still missing after 4 more
    // steps and arrives with the next.
    services->SetDefault(Call::READ, Outcome::After(5));
    Step(1);
    EXPECT_TRUE(log.Contains("OnSavedDataOpened: SUCCESS"));
    Step(4);
    EXPECT_FALSE(log.Contains("OnSavedGameDataRead"));
    Step(1);
    EXPECT_TRUE(log.Contains("OnSavedGameDataRead: SUCCESS"));
}

TEST_F(ScriptedServices, TheForcedOverwriteReplacesTheCloudWithoutMerging) {
    SetCloud({Record("Stage101").Cleared().Best(5, 1).First(5, 1).Total(3),
              Record("Stage205").Cleared().Best(5, 1).First(5, 1).Total(3)},
             "cloud");
    SetLocal({Record("Stage103")}, "local");
    KillPrefButton* button = engine::GameObject::Create("Kill")->AddComponent<KillPrefButton>();
    // The press also leaves a bare Stage101 in the local list, which is why both sides end with
    // two records. A merge would have kept the cloud's Stage205 and its cleared Stage101; here the
    // first is gone and the second is replaced by the bare one.
    button->OnKillCloudButtonClicked();
    h.Step(5);
    EXPECT_THAT(Describe(Cloud().GetStageInfoList()),
                ElementsAreArray(Describe(std::vector<StageInfo>{Record("Stage103"), Record("Stage101")})));
    EXPECT_EQ(Cloud().GetLatestUpdateTime(), engine::Prefs::GetString(SaveAndLoad::LATEST_UPDATE_TIME));
    EXPECT_EQ(Local().size(), 2u);

    // When the open fails, the overwrite stops there: neither the empty list nor its stamp may
    // reach the cloud.
    services->Script(Call::OPEN, Outcome::Fail(ServiceStatus::TIMEOUT));
    manager->ForceUpdateCloud(SAVE, {}, "never");
    h.Step(5);
    EXPECT_NE(Cloud().GetLatestUpdateTime(), "never");
}

}  // namespace
}  // namespace game
