/*
 * Runs the manager against scripted services and compares the calls they log, the stored
 * preferences and the log lines with tables of cases. Answers from the services arrive while
 * h.Step runs frames, so a test sets the state, makes the request, steps, and only then checks the
 * outcome. Preferences and logs carry over from one table row to the next, so each loop resets
 * what its own checks read.
 */
#include "engine/core/GameObject.h"
#include "game/progress/Achievement.h"
#include "game/progress/Stage803Achievement.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

TEST_F(ScriptedServices, PostingFollowsThePendingFlagsAndOnlySuccessClearsThem) {
    const std::string first = manager->Config().firstPlayLeaderboard;
    const std::string best = manager->Config().bestPlayLeaderboard;
    struct Case {
        const char* name;
        int firstFlag, bestFlag;
        std::vector<StageInfo> list;
        bool failPost;
        std::vector<std::string> reports;
        int firstAfter, bestAfter;
    };
    // One list serves both boards: the best count stays at 480 and can be posted, while the
    // first-play count is lowered to one that fails before any call is made.
    std::vector<StageInfo> mixed = StoryRecords(480, 50);
    mixed[0].SetFirstUsedItemNum(mixed[0].GetFirstUsedItemNum() - 11);  // first-play count 469
    // A posted score is the item count times 1,000,000 plus the whole seconds: 500 items in 3600.7
    // s give 500,000,000 + 3600 = 500003600, with the fraction dropped.
    const Case cases[] = {
        {"both pending",
         1,
         1,
         StoryRecords(500, 3600.7f),
         false,
         {"ReportScore " + first + " 500003600", "ReportScore " + best + " 500003600"},
         0,
         0},
        {"best only", 0, 1, StoryRecords(500, 10), false, {"ReportScore " + best + " 500000010"}, 0, 0},
        {"first only", 1, 0, StoryRecords(500, 10), false, {"ReportScore " + first + " 500000010"}, 0, 0},
        {"none pending: nothing posted", 0, 0, StoryRecords(500, 10), false, {}, 0, 0},
        {"469 first-play items fail at once, best is still posted",
         1,
         1,
         mixed,
         false,
         {"ReportScore " + best + " 480000050"},
         1,
         0},
        {"a failed post keeps its flag",
         1,
         1,
         StoryRecords(500, 10),
         true,
         {"ReportScore " + first + " 500000010", "ReportScore " + best + " 500000010"},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, c.firstFlag);
        engine::Prefs::SetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED, c.bestFlag);
        SetLocal(c.list, "x");
        // This default answers both posts of the row, so it is set back to success once the frames
        // have run and before anything else is posted.
        if (c.failPost)
            services->SetDefault(Call::REPORT_SCORE, Outcome::Fail(ServiceStatus::NETWORK_ERROR));
        services->callLog.clear();
        manager->PostPendingScores();
        h.Step(3);
        services->SetDefault(Call::REPORT_SCORE, Outcome::Succeed());
        EXPECT_EQ(services->callLog, c.reports);
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED), c.firstAfter);
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED), c.bestAfter);
    }
    // The text log is not cleared between rows, so a match from any row is enough. "Bset" is how
    // the logged line spells it, and the check must match it letter for letter.
    EXPECT_TRUE(h.log.Contains("OnScorePosted - First Play: Failed"));
    EXPECT_TRUE(h.log.Contains("OnScorePosted - Bset Play: Success"));

    // Signed out: nothing is posted and the flags wait.
    services->SetSignedIn(false);
    // The last row's failed posts left the first-play flag at 1, so with this line both boards are
    // pending while the player is signed out.
    engine::Prefs::SetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED, 1);
    services->callLog.clear();
    manager->PostPendingScores();
    h.Step(3);
    EXPECT_TRUE(services->callLog.empty());
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED), 1);
}

TEST_F(ScriptedServices, OnlyARefusalOrASignOutStoresSignedOut) {
    struct Case {
        const char* name;
        Outcome signIn;
        // LOGGED_IN as stored before the sign-in and after its answer: a success stores 1, a
        // refusal 0, and a failure leaves it. The -7 below is neither, so it would expose a write
        // made on a failure.
        int before;
        int after;
    };
    const Case cases[] = {
        {"signed in", Outcome::Succeed(), 0, 1},
        {"refused", Outcome::Refuse(), 1, 0},
        {"failed (no network)", Outcome::Fail(ServiceStatus::NETWORK_ERROR), 1, 1},
        {"failed, never decided", Outcome::Fail(ServiceStatus::TIMEOUT), -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->SetSignedIn(false);
        engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, c.before);
        services->Script(Call::SIGN_IN, c.signIn);
        // The explicit std::function picks the overload: a lambda without captures also converts
        // to bool, which another overload takes.
        EXPECT_FALSE(manager->GetAuthenticated(std::function<void(SignInResult)>([](SignInResult) {})));
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN), c.before);  // pending: unchanged
        EXPECT_FALSE(manager->GetAuthenticated(false));                      // found signed out
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN), c.before);
        h.Step(2);
        EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN), c.after);
    }
    // An operation's own retry asks nobody outside the main menu: no dialog over a stage or a night.
    services->SetSignedIn(false);
    services->callLog.clear();
    EXPECT_FALSE(manager->GetAuthenticated(true));
    h.Step(2);
    EXPECT_TRUE(services->callLog.empty());
    // Sign-ins asked for while one is open join it.
    services->SetSignedIn(false);
    services->callLog.clear();
    // The callback with one argument fills the second slot with false, so both kinds of answer can
    // be compared in one list, in the order they were asked for.
    std::vector<std::pair<bool, bool>> answers;
    manager->GetAuthenticated(
        std::function<void(bool, bool)>([&](bool s, bool p) { answers.emplace_back(s, p); }));
    manager->GetAuthenticated(std::function<void(bool)>([&](bool s) { answers.emplace_back(s, false); }));
    h.Step(2);
    EXPECT_EQ(services->callLog, std::vector<std::string>{"SignIn"});
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));

    // No frame runs before these checks: signing out takes effect, and stores 0, inside the call.
    manager->LogOut();
    EXPECT_FALSE(services->IsSignedIn());
    EXPECT_EQ(engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN), 0);
    EXPECT_EQ(manager->GetSocialID(), "");
}

TEST_F(ScriptedServices, LeaderboardPagesRankTiesTogetherAndProfilesLoad) {
    const std::string best = manager->Config().bestPlayLeaderboard;
    LocalServiceDb& db = services->db();
    const std::string ann = db.EnsureAccount("Ann").id, bo = db.EnsureAccount("Bo").id;
    db.SubmitScore(best, ann, 500);
    db.SubmitScore(best, bo, 400);
    db.SubmitScore(best, db.EnsureAccount("Cy").id, 500);
    db.SubmitScore(best, services->PlayerId(), 900);
    // Smaller scores rank first. With 400, 500, 500 and the player's 900 ahead, these sixty from
    // 1000 up bring the board to 64 scores, more than the page of 50 checked below.
    for (int i = 0; i < 60; ++i) db.SubmitScore(best, db.EnsureAccount("p" + std::to_string(i)).id, 1000 + i);
    ScorePage page;
    manager->LoadLeaderboard(LeaderboardType::BEST_PLAY, [&](LeaderboardType type, const ScorePage& p) {
        EXPECT_EQ(type, LeaderboardType::BEST_PLAY);
        page = p;
    });
    h.Step(2);
    ASSERT_TRUE(page.valid);
    ASSERT_EQ(page.scores.size(), 50u);
    EXPECT_EQ(page.scores[0].playerId, bo);
    // The two scores of 500 share rank 2 and use up places 2 and 3, so 900 is rank 4. Which tied
    // player comes first is left unchecked.
    EXPECT_EQ(page.scores[1].rank, 2);
    EXPECT_EQ(page.scores[2].rank, 2);
    EXPECT_EQ(page.scores[3].rank, 4);
    ASSERT_TRUE(page.playerScore);
    EXPECT_EQ(page.playerScore->rank, 4);

    // Empty means an answer without profiles, which differs from a list with no entries;
    // `answered` records that the callback ran.
    std::optional<std::vector<PlayerProfile>> profiles;
    bool answered = false;
    manager->LoadUsers(LeaderboardType::BEST_PLAY, page, {}, [&](auto, const auto&, const auto& p) {
        answered = true;
        profiles = p;
    });
    EXPECT_TRUE(answered);  // at once, with no profiles
    EXPECT_FALSE(profiles);
    EXPECT_TRUE(h.log.Contains("Load Users - userIDs is empty"));
    manager->LoadUsers(LeaderboardType::BEST_PLAY, page, {ann, bo},
                       [&](auto, const auto&, const auto& p) { profiles = p; });
    h.Step(2);
    ASSERT_TRUE(profiles);
    ASSERT_EQ(profiles->size(), 2u);
    EXPECT_EQ((*profiles)[1].displayName, "Bo");
}

class Achievements : public ScriptedServices {
protected:
    // With a view, a Stage803Achievement joins the same object and its cameraMoved is set by hand,
    // so no camera is needed. `moved` has no effect without a view.
    Achievement* Controller(bool withView, bool moved = false) {
        auto* go = engine::GameObject::Create("Game Manager " + std::to_string(next++));
        auto* achievement = go->AddComponent<Achievement>();
        if (withView)
            go->AddComponent<Stage803Achievement>()->cameraMoved = moved;
        return achievement;
    }
    int next = 0;
};

TEST_F(Achievements, ConditionsWithInclusiveLimits) {
    struct Case {
        const char* stage;
        int items;
        float seconds;
        bool view, moved;
        const char* reported;  // configuration name, or nullptr
        // Whether the stage's log line is expected, apart from any report: Stage205 with 7 items
        // logs it but reports nothing, while Stage105 with 7 does neither.
        bool logged;
    };
    // Neighbouring rows probe both sides of a limit: 6 items pass and 7 fail, 55.0 s passes and
    // 55.01 s fails. Stage803 is reported only with a view whose camera stayed still. Stage names
    // are case-sensitive, so "stage105" finds nothing even with 1 item.
    const Case cases[] = {
        {"Stage105", 6, 99, false, false, "STAGE105_FEW_ITEMS", true},
        {"Stage105", 7, 99, false, false, nullptr, false},
        {"Stage205", 6, 99, false, false, "STAGE205_FEW_ITEMS", true},
        {"Stage205", 7, 99, false, false, nullptr, true},
        {"Stage407", 50, 55.0f, false, false, "STAGE407_FAST", true},
        {"Stage407", 50, 55.01f, false, false, nullptr, false},
        {"Stage707", 50, 60.0f, false, false, "STAGE707_FAST", true},
        {"Stage707", 50, 60.5f, false, false, nullptr, true},
        {"Stage503", 9, 1, false, false, "STAGE503_FEW_ITEMS", true},
        {"Stage605", 17, 1, false, false, nullptr, true},
        {"StageA12", 22, 1, false, false, "STAGEA12_FEW_ITEMS", true},
        {"Stage106", 99, 999, false, false, "STAGE106_CLEAR", true},
        {"Stage807", 0, 0, false, false, "ENDING_SEEN", true},
        {"Midnight-Slide", 0, 0, false, false, "MIDNIGHT_SLIDE", true},
        {"Stage803", 5, 5, true, false, "STAGE803_STILL_VIEW", true},
        {"Stage803", 5, 5, true, true, nullptr, true},
        {"Stage803", 5, 5, false, false, nullptr, true},
        {"StageA08", 5, 5, true, false, "STAGEA08_STILL_VIEW", true},
        {"Stage101", 1, 1, false, false, nullptr, false},
        {"stage105", 1, 1, false, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.items) + " items " +
                     std::to_string(c.seconds));
        services->callLog.clear();
        // Needed for the rows that expect no line: the first Stage105 row logs one, which would
        // otherwise still be found in the second.
        h.log.Clear();
        Controller(c.view, c.moved)->UnlockAchievement(c.stage, c.items, c.seconds);
        h.Step(2);
        std::vector<std::string> expected;
        if (c.reported)
            expected.push_back("ReportAchievement " + manager->Config().AchievementId(c.reported));
        EXPECT_EQ(services->callLog, expected);
        EXPECT_EQ(h.log.Contains(std::string("Achievement - ") + c.stage), c.logged);
        if (c.reported) {
            EXPECT_TRUE(h.log.Contains("Achievement - ID: " + manager->Config().AchievementId(c.reported) +
                                       ", result: True"));
        }
    }
    EXPECT_EQ(AchievementTable().size(), 19u);
    for (const AchievementRow& row : AchievementTable())
        EXPECT_NO_THROW(manager->Config().AchievementId(row.configName));
}

TEST_F(Achievements, ReportsWhileSignedOut) {
    struct Case {
        const char* name;
        std::optional<int> loggedIn;  // none: never decided
        bool signedIn;
        std::vector<std::string> calls;
    };
    const std::string id = manager->Config().AchievementId("STAGE106_CLEAR");
    const Case cases[] = {
        {"signed out by choice: nothing is tried", 0, false, {}},
        {"never decided: the report is tried", std::nullopt, true, {"ReportAchievement " + id}},
        {"signed out at the service: dropped, with no sign-in asked for over the stage", 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row stores 0, so without this the "never decided" row would still read as
        // signed out by choice.
        engine::Prefs::DeleteKey(SaveAndLoad::LOGGED_IN);
        if (c.loggedIn)
            engine::Prefs::SetInt(SaveAndLoad::LOGGED_IN, *c.loggedIn);
        services->SetSignedIn(c.signedIn);
        services->Script(Call::SIGN_IN, Outcome::Fail(ServiceStatus::NETWORK_ERROR));
        services->callLog.clear();
        h.log.Clear();
        Controller(false)->UnlockAchievement("Stage106", 1, 1);
        h.Step(3);
        EXPECT_EQ(services->callLog, c.calls);
        EXPECT_EQ(h.log.Contains("Achievement - ID: " + id + ", result: True"), c.signedIn);
    }
}

TEST_F(Achievements, TheViewWatcherCountsAnyMoveBeyondItsLimit) {
    auto* camera = engine::GameObject::Create("Camera");
    auto* watcher = engine::GameObject::Create("Game Manager")->AddComponent<Stage803Achievement>();
    watcher->world1Camera = camera;
    h.Step(1);
    camera->transform()->SetPosition({0.01f, 0, 0});
    h.Step(1);
    EXPECT_FALSE(watcher->cameraMoved);
    camera->transform()->SetPosition({0.02f, 0, 0});
    h.Step(1);
    // The step to 0.02 is 0.02 from the start but only 0.01 from the last position, while this
    // return is a single move of 0.02. The check comes after both, so it shows that a move was
    // counted, not which one.
    camera->transform()->SetPosition({0, 0, 0});
    h.Step(1);
    EXPECT_TRUE(watcher->cameraMoved);
}

}  // namespace
}  // namespace game
