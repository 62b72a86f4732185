/*
 * Covers what happens when the main menu starts: first-time defaults, the sign-in, which records
 * and flags survive it, the posting of pending scores, and the quiet state afterwards. The
 * scripted services and the stored preferences are set before Open(), because the start acts on
 * both. The results are read from the stored values, the notices and the number of calls the
 * services received. The last test then measures frame by frame what still changes on the screen.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ChangeTracker.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlitchEffect.h"
#include "game/presentation/OptimizationManager.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using engine::Prefs;

// Nothing is stored beforehand, so every value checked here has to be written by the start itself.
TEST_F(MainMenuScene, AVeryFirstStartPreparesEverythingAndSignsIn) {
    engine::Application::systemLanguage = "Korean";
    services->Script(Call::SIGN_IN, Outcome::After(10));  // the sign-in notice stays a while
    Open();
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetStageName(), "Stage101");
    EXPECT_FALSE(records[0].GetIsCleared());
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION), "KOR");
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "true");
    EXPECT_TRUE(Prefs::HasKey(SaveAndLoad::LATEST_UPDATE_TIME));
    for (const std::string* flag :
         {&SaveAndLoad::IS_KAV_ALL_CLEARED, &SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED,
          &SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED}) {
        EXPECT_TRUE(Prefs::HasKey(*flag)) << *flag;
        // The fallback is -1, so a flag that was not written cannot pass for one stored as 0.
        EXPECT_EQ(Prefs::GetInt(*flag, -1), 0) << *flag;
    }
    // The text is in Korean, so the language taken from the system must be in use before the first
    // notice is shown.
    EXPECT_TRUE(Noticed("게임 서비스에 로그인하는 중"))
        << ::testing::PrintToString(notices);  // "LOG_IN_START"
    EXPECT_EQ(Count("SignIn"), 1u);
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::LOGGED_IN, -1), 1);
    EXPECT_EQ(Prefs::GetString(SaveAndLoad::SOCIAL_USER_ID, ""), services->PlayerId());
}

// Opens the menu twice in one run with a stage in between. The calls are counted over both, so a
// count still at 1 means the second opening made no attempt.
TEST_F(MainMenuScene, AReturnFromAStageMakesNoSignInAttempt) {
    Open();
    ASSERT_EQ(Count("SignIn"), 1u);
    h.LoadScene("Stage101");
    Watch(30);
    // What the home buttons of a stage do before they load the menu.
    Prefs::SetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, 0);
    notices.clear();
    Open();
    EXPECT_EQ(Count("SignIn"), 1u);
    EXPECT_FALSE(Noticed("Signing in"));
    // The menu puts the marker back after using it, so the next real start counts as a first
    // opening again.
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, -1), 1);
}

// How each way of meeting the services at start ends, in notices and stored values.
TEST_F(MainMenuScene, SignInOutcomesAtStart) {
    struct Case {
        const char* name;
        std::string storedId;  // "SOCIAL_USER_ID" before
        int loggedIn;          // "LOGGED_IN" before, -1 absent
        bool online;
        const char* notice;  // a notice that must show
        size_t signIns;
        std::string idAfter;
        size_t recordsAfter;
        int loggedInAfter;
        std::optional<ScriptedGameServices::Outcome> signIn = std::nullopt;  // the player's answer
        const char* notNoticed = "Sign-in failed";
    };
    // The scripted player is local-1. A stored id that differs, g99999, has the three records
    // replaced by a single one, while the remaining cases keep all three. Signed out or offline
    // there is no attempt at all, and a failed attempt leaves LOGGED_IN at 1, unlike a declined
    // one.
    const std::vector<Case> cases = {
        {"same account", "local-1", 1, true, "Tester, welcome back!", 1, "local-1", 3, 1},
        {"different account", "g99999", 1, true, "Tester, welcome!", 1, "local-1", 1, 1},
        {"signed out before", "local-1", 0, true, "You are signed out", 0, "local-1", 3, 0},
        {"offline", "local-1", 1, false, "No internet connection", 0, "local-1", 3, 1},
        // "Not now" is the player's choice: told how to sign in later, never that it failed.
        {"declined", "local-1", -1, true, "You are signed out", 1, "local-1", 3, 0,
         ScriptedGameServices::Outcome::Refuse()},
        {"failed", "local-1", 1, true, "Sign-in failed", 1, "local-1", 3, 1,
         ScriptedGameServices::Outcome::Fail(ServiceStatus::NETWORK_ERROR), "You are signed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New services for each case let the counts start from zero. They are scripted before the
        // menu opens, since the sign-in happens during the start.
        services = std::make_shared<ScriptedGameServices>();
        if (c.signIn)
            services->Script(ScriptedGameServices::Call::SIGN_IN, *c.signIn);
        RestartRun();
        // Wiped before the case writes its own values, so nothing stored by the previous case
        // remains; a loggedIn of -1 then leaves the key absent.
        Prefs::DeleteAll();
        notices.clear();
        engine::Application::internetReachable = c.online;
        Prefs::SetString(SaveAndLoad::SOCIAL_USER_ID, c.storedId);
        if (c.loggedIn >= 0)
            Prefs::SetInt(SaveAndLoad::LOGGED_IN, c.loggedIn);
        SaveAndLoad::SaveSerialized(
            SaveAndLoad::STAGE_INFO_LIST_KEY,
            std::vector<StageInfo>{Record("Stage101").Cleared().Best(30, 2).First(30, 2).Total(3),
                                   Record("Stage102").Cleared().Best(40, 3).First(40, 3).Total(4),
                                   Record("Stage103").Total(1)});
        // All flags are raised beforehand, so the different-account case can show that they are
        // really lowered and were not just unset.
        for (const std::string* flag :
             {&SaveAndLoad::IS_KAV_ALL_CLEARED, &SaveAndLoad::IS_RQ_ALL_CLEARED, &SaveAndLoad::ENDING_PLAYED,
              &SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, &SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED})
            Prefs::SetInt(*flag, 1);
        Open(240);
        EXPECT_TRUE(Noticed(c.notice)) << (notices.empty() ? "no notice" : notices.back());
        EXPECT_FALSE(Noticed(c.notNoticed));
        EXPECT_EQ(Count("SignIn"), c.signIns);
        EXPECT_EQ(Count("SignOut"), 0u);
        EXPECT_EQ(Prefs::GetString(SaveAndLoad::SOCIAL_USER_ID, ""), c.idAfter);
        EXPECT_EQ(Records().size(), c.recordsAfter);
        EXPECT_EQ(Prefs::GetInt(SaveAndLoad::LOGGED_IN, -1), c.loggedInAfter);
        if (std::string(c.name) == "different account") {
            // The old player's flags go with the old records, before the merge can carry them on.
            for (const std::string* flag :
                 {&SaveAndLoad::IS_KAV_ALL_CLEARED, &SaveAndLoad::IS_RQ_ALL_CLEARED,
                  &SaveAndLoad::ENDING_PLAYED, &SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED,
                  &SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED})
                EXPECT_EQ(Prefs::GetInt(*flag, -1), 0) << *flag;
            // Both pending-post flags stood at 1, yet no score of the previous player may be
            // reported under the new account.
            EXPECT_EQ(Count("ReportScore"), 0u);
        }
        if (!c.online) {
            EXPECT_EQ(Count("ReportScore"), 0u);
        }
    }
}

// With both posts pending and every record cleared, each board gets one report and its flag is
// lowered, so a later start has nothing left to send.
TEST_F(MainMenuScene, BothPendingPostsGoOutOnceWhenSignedIn) {
    services->SetSignedIn(true);
    Prefs::SetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, 0);
    Prefs::SetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, 1);
    Prefs::SetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED, 1);
    std::vector<StageInfo> all;
    // Eight days of seven entries make 56 cleared records, each with 9 of 10 items.
    for (int d = 1; d <= 8; ++d)
        for (int e = 1; e <= 7; ++e)
            all.push_back(Record("Stage" + std::to_string(d) + "0" + std::to_string(e))
                              .Cleared()
                              .Best(30, 9)
                              .First(30, 9)
                              .Total(10));
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, all);
    Open(120);
    EXPECT_EQ(h.log.Count("First Play Score: "), 1u);
    EXPECT_EQ(h.log.Count("Best Play Score: "), 1u);
    EXPECT_EQ(Count("ReportScore"), 2u);
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::FIRST_LBOARD_TO_BE_UPDATED, -1), 0);
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::BEST_LBOARD_TO_BE_UPDATED, -1), 0);
}

// Once its panel has opened the menu waits: nothing on screen changes but its timed glitches, and
// the frame rate is back at its lowest, so the window redraws nothing else while the player reads.
TEST_F(MainMenuScene, TheMenuAtRestChangesNothingOnScreenButItsGlitches) {
    services->SetSignedIn(true);
    Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
    // The long opening lets the panel's sequences and their delayed lowerings finish before
    // anything is measured.
    Open(600);
    EXPECT_EQ(OptimizationManager::Instance->AnimCount, 0);
    EXPECT_EQ(engine::Application::targetFrameRate, OptimizationManager::OPT_FPS_ANDROID);
    const engine::GlitchEffect& glitch = *h.Require("UI Camera").GetComponent<engine::GlitchEffect>();
    int changed = 0, glitches = 0;
    for (int i = 0; i < 600; ++i) {
        // The version is read just before and after a single step, so any difference belongs to
        // that frame.
        const uint64_t before = engine::ChangeTracker::version();
        const bool glitching = glitch.enabled();
        h.Step(1);
        // Counts beginnings, not frames: a glitch that is off, on, on, off adds 1.
        glitches += !glitching && glitch.enabled();
        // A frame counts against the menu when the glitch was off both before and after it; the
        // frames in which a glitch starts or ends are left out, as it changes the screen itself.
        if (engine::ChangeTracker::version() != before && !glitching && !glitch.enabled())
            ++changed;
    }
    EXPECT_EQ(changed, 0);
    EXPECT_GT(glitches, 0) << "the screen effects are on from the very first start";
}

}  // namespace
}  // namespace game
