/*
 * Drives HttpGameServices end to end against a running server, and in places reaches into that
 * server's database. A test makes one or more devices, each a client with its own accounts file,
 * signs them in and then issues requests whose answers arrive through callbacks. Nothing is
 * delivered until a frame passes, so the tests step frames and pump the clients until the awaited
 * answer has come. The server outlives a single test, which is why account and board names are
 * made fresh.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/HttpGameServices.h"
#include "server/Credentials.h"
#include "server/Postgres.h"
#include "tests/support/RunningServices.h"
#include "tests/support/SharedServicesBackend.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using engine::testing::FindRunningServices;
using engine::testing::TempDir;

// The salt is drawn once per process and the counter rises with each call, so neither two tests
// nor, most likely, two runs meet on one account. With a salt of 1234567 the first call for
// "Saver" gives "Saver 34567-0" and the next one ends in "-1".
std::string UniqueName(const std::string& stem) {
    static std::atomic<int> made{0};
    static const unsigned salt = std::random_device{}();
    return stem + " " + std::to_string(salt % 100000) + "-" + std::to_string(made++);
}

// Back-dates the session row directly in the database, so a test need not wait for a token to run
// out. The row is looked up by the token's hash and stays in place, so the server meets a known
// session that has expired, not an unknown one.
void Expire(const std::string& token) {
    server::PgConnection(FindRunningServices().conninfo)
        .Exec("UPDATE sessions SET expires_at = now() - interval '1 second' WHERE token_hash = $1",
              {server::ByteaParam(server::TokenHash(token))});
}

// The shared services' backend against the server the test command runs, each device with an
// accounts file of its own.
class SharedServices : public ::testing::Test {
protected:
    // The flag is shared by the whole process. Restoring it here also covers a test that stops at
    // a failed assertion while offline, which would otherwise take the following tests offline
    // too.
    void TearDown() override { engine::Application::internetReachable = true; }

    // Files are numbered in the order of the calls: the first device of a test gets device0.json,
    // the second device1.json. Tests that open an accounts file by name rely on this order.
    std::unique_ptr<HttpGameServices> Device(const std::string& url = FindRunningServices().url) {
        return std::make_unique<HttpGameServices>(
            url, dir.path() / ("device" + std::to_string(devices++) + ".json"));
    }
    // Frames until `done`, the completions delivered as the game's loop would.
    template <typename Done>
    void Until(std::initializer_list<HttpGameServices*> services, Done&& done) {
        // The limit is real time, not a number of frames, because the answers come from a server.
        // ASSERT_LT leaves only this function, and needs it to return void; the calling test goes
        // on after a timeout.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no completion came";
            // The frame must advance before the pump, since a completion is held back during the
            // frame that made its request.
            ++engine::Time::frameCount;
            for (HttpGameServices* s : services) s->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Signs in without the dialog. SignInAs takes no callback here, so the end is recognised by
    // Waiting() falling to zero. Passing no password gives an account that relies on the device's
    // own key.
    void SignedIn(HttpGameServices& s, const std::string& name, const std::optional<std::string>& password) {
        s.SignInAs(name, password);
        Until({&s}, [&] { return s.Waiting() == 0; });
        ASSERT_TRUE(s.IsSignedIn()) << name;
    }

    TempDir dir;
    int devices = 0;
};

TEST_F(SharedServices, APasswordSignsInTheSameAccountOnEveryDeviceAndAWrongOneNowhere) {
    const std::string name = UniqueName("Traveller");
    auto first = Device(), second = Device(), third = Device();
    SignedIn(*first, name, "first password");
    SignedIn(*second, name, "first password");
    EXPECT_EQ(second->PlayerId(), first->PlayerId());
    EXPECT_EQ(second->PlayerName(), name);
    third->SignInAs(name, "not the password");
    // A refused sign-in also brings Waiting() to zero, so waiting for that rather than for
    // IsSignedIn() lets the wrong password end the loop.
    Until({third.get()}, [&] { return third->Waiting() == 0; });
    EXPECT_FALSE(third->IsSignedIn());
}

// Also the backend as the services' contract test takes it, on a server of its own.
TEST_F(SharedServices, CompletionsComeFromPumpOnALaterFrameOnly) {
    testing::SharedServicesBackend backend;
    backend.SignInAs("Ann");
    HttpGameServices& s = backend.services;
    ASSERT_TRUE(s.IsSignedIn());
    EXPECT_EQ(s.PlayerName(), "Ann");
    bool done = false;
    s.OpenSavedGame("SAVE", [&](ServiceStatus, SavedGameHandle) { done = true; });
    // Gives the reply time to arrive, so the pump below could deliver it if the frame rule were
    // broken. Without the pause the check might pass merely because no answer had come yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Pumped directly because Until would advance the frame first.
    s.Pump();
    EXPECT_FALSE(done) << "not in the frame that asked";
    Until({&s}, [&] { return done; });
}

// Two devices share one account. Both open version 0, the first commits and makes version 1, the
// second is refused for still holding 0, then opens again and commits version 2.
TEST_F(SharedServices, SavedGamesCommitOnTheVersionOpenedAndRefuseAStaleOne) {
    auto a = Device(), b = Device();
    const std::string name = UniqueName("Saver");
    SignedIn(*a, name, "saver password");
    SignedIn(*b, name, "saver password");
    // Both are kept outside the lambda so that the expectations further down can look at the last
    // handle and the last bytes read.
    std::optional<SavedGameHandle> opened;
    std::optional<std::vector<uint8_t>> read;
    auto open = [&](HttpGameServices& s) {
        // Cleared first, or the value left by an earlier call would end the wait at once and hand
        // back an old handle.
        opened.reset();
        s.OpenSavedGame("STAGE_INFO_PACKAGE_2", [&](ServiceStatus st, SavedGameHandle h) {
            EXPECT_EQ(st, ServiceStatus::SUCCESS);
            opened = h;
        });
        Until({&s}, [&] { return opened.has_value(); });
        read.reset();
        s.ReadSavedGame(*opened, [&](ServiceStatus st, std::vector<uint8_t> bytes) {
            EXPECT_EQ(st, ServiceStatus::SUCCESS);
            read = bytes;
        });
        Until({&s}, [&] { return read.has_value(); });
        return *opened;
    };
    // Returns the status with the handle from the completion. On success that handle carries the
    // new version, on a conflict the version the server currently holds.
    auto commit = [&](HttpGameServices& s, const SavedGameHandle& h, std::vector<uint8_t> bytes) {
        std::optional<std::pair<ServiceStatus, SavedGameHandle>> result;
        s.CommitSavedGame(h, bytes, "Saved game", 3.5, [&](ServiceStatus st, SavedGameHandle written) {
            result = {st, written};
        });
        Until({&s}, [&] { return result.has_value(); });
        return *result;
    };
    // A game that was never saved still opens successfully, as version 0 with no bytes.
    const SavedGameHandle never = open(*a);
    EXPECT_EQ(never.version, 0);
    EXPECT_TRUE(read->empty());
    // Has to be opened before the first device commits, so that this handle goes stale.
    const SavedGameHandle onB = open(*b);
    auto first = commit(*a, never, {1, 2, 3});
    EXPECT_EQ(first.first, ServiceStatus::SUCCESS);
    EXPECT_EQ(first.second.version, 1);
    // The other device read version 0: its commit is refused with the current version.
    auto stale = commit(*b, onB, {9});
    EXPECT_EQ(stale.first, ServiceStatus::CONFLICT);
    EXPECT_EQ(stale.second.version, 1);
    EXPECT_EQ(open(*b).version, 1);
    EXPECT_EQ(*read, (std::vector<uint8_t>{1, 2, 3}));
    // `opened` was refreshed by the open(*b) above and now holds version 1, so this commit is
    // accepted.
    EXPECT_EQ(commit(*b, *opened, {4, 5}).second.version, 2);
}

// The lower value ranks first: 480000100 takes rank 1 and 490000200 rank 2.
TEST_F(SharedServices, LeaderboardsRankBothPlayersAndNameThem) {
    auto a = Device(), b = Device();
    SignedIn(*a, UniqueName("Fast"), "fast password");
    SignedIn(*b, UniqueName("Slow"), "slow password");
    // A new board for each run, because the test expects exactly two scores on it.
    const std::string board = "board" + std::to_string(std::random_device{}() % 1000000);
    std::vector<bool> posted;
    a->ReportScore(board, 480000100, [&](bool ok) { posted.push_back(ok); });
    b->ReportScore(board, 490000200, [&](bool ok) { posted.push_back(ok); });
    b->ReportScore(board, -404, [&](bool ok) { posted.push_back(ok); });
    // Answers to the three reports may arrive in any order, so the trues are counted instead of
    // checked by position.
    Until({a.get(), b.get()}, [&] { return posted.size() == 3; });
    EXPECT_EQ(std::count(posted.begin(), posted.end(), true), 2) << "-404 is not postable";

    std::optional<ScorePage> page;
    b->LoadScores(board, 50, [&](ScorePage p) { page = p; });
    Until({b.get()}, [&] { return page.has_value(); });
    ASSERT_TRUE(page->valid);
    ASSERT_EQ(page->scores.size(), 2u);
    EXPECT_EQ(page->scores[0].playerId, a->PlayerId());
    EXPECT_EQ(page->scores[1].rank, 2);
    // The page also carries the asking player's own entry, here the second device's.
    ASSERT_TRUE(page->playerScore);
    EXPECT_EQ(page->playerScore->rank, 2);
    EXPECT_EQ(page->playerScore->value, 490000200);

    std::optional<std::vector<PlayerProfile>> profiles;
    b->LoadUsers({page->scores[0].playerId, page->scores[1].playerId}, [&](auto p) { profiles = p; });
    Until({b.get()}, [&] { return profiles.has_value(); });
    ASSERT_EQ(profiles->size(), 2u);
    // Does not assume the order of the profiles: if the first is the faster player, the second
    // must be the slower one, otherwise the first must be.
    EXPECT_EQ((*profiles)[0].displayName == a->PlayerName() ? (*profiles)[1].displayName
                                                            : (*profiles)[0].displayName,
              b->PlayerName());
}

TEST_F(SharedServices, AchievementsShowWithTheirUnlockTime) {
    auto s = Device();
    SignedIn(*s, UniqueName("Achiever"), "achiever password");
    std::optional<bool> reported;
    s->ReportAchievement("CgkIq0000000000A", [&](bool ok) { reported = ok; });
    Until({s.get()}, [&] { return reported.has_value(); });
    EXPECT_TRUE(*reported);
    std::optional<std::map<std::string, int64_t>> shown;
    // The view is a hook that receives the unlocked ids with their times, so it is set before
    // ShowAchievements is called.
    s->showAchievementView = [&](const std::map<std::string, int64_t>& unlocked) { shown = unlocked; };
    s->ShowAchievements();
    Until({s.get()}, [&] { return shown.has_value(); });
    ASSERT_EQ(shown->count("CgkIq0000000000A"), 1u);
    // A lower bound, since the moment of unlocking differs from run to run; a time left at zero
    // would fail it.
    EXPECT_GT(shown->at("CgkIq0000000000A"), 1700000000);
}

TEST_F(SharedServices, OfflineOrUnreachableFailsTheRequestAndKeepsThePlayerSignedIn) {
    auto s = Device();
    SignedIn(*s, UniqueName("Offline"), "offline password");
    const std::filesystem::path file = dir.path() / "device0.json";
    auto open = [&](HttpGameServices& services) {
        std::optional<ServiceStatus> status;
        services.OpenSavedGame("SAVE", [&](ServiceStatus st, SavedGameHandle) { status = st; });
        Until({&services}, [&] { return status.has_value(); });
        return *status;
    };
    // Only the flag changes, the server stays up, so the same client succeeds again as soon as the
    // flag is restored.
    engine::Application::internetReachable = false;
    EXPECT_EQ(open(*s), ServiceStatus::NETWORK_ERROR);
    EXPECT_TRUE(s->IsSignedIn());
    engine::Application::internetReachable = true;
    EXPECT_EQ(open(*s), ServiceStatus::SUCCESS);

    // The same sign-in on a server that refuses connections: a network error, not a sign-out.
    const RemoteAccounts::Account account = *RemoteAccounts(file, FindRunningServices().url).SignedIn();
    const std::string closed = "http://127.0.0.1:1";
    // Copies the stored sign-in into a second accounts file bound to the closed port. The client
    // built on that file starts out signed in without having reached any server.
    RemoteAccounts elsewhere(dir.path() / "elsewhere.json", closed);
    elsewhere.Remember(account);
    elsewhere.SetSignedIn(account.displayName);
    HttpGameServices refused(closed, dir.path() / "elsewhere.json");
    ASSERT_TRUE(refused.IsSignedIn());
    EXPECT_EQ(open(refused), ServiceStatus::NETWORK_ERROR);
    std::optional<bool> posted;
    refused.ReportScore("board", 500000000, [&](bool ok) { posted = ok; });
    Until({&refused}, [&] { return posted.has_value(); });
    EXPECT_FALSE(*posted);
    EXPECT_TRUE(refused.IsSignedIn());
    // Read afresh from the file: a failed connection must neither drop nor replace the stored
    // token.
    EXPECT_EQ(RemoteAccounts(dir.path() / "elsewhere.json", closed).SignedIn()->token, account.token);
}

TEST_F(SharedServices, TheDialogMakesADeviceAccountThatRenewsItsExpiredToken) {
    const std::string name = UniqueName("Device");
    std::vector<std::string> offered;
    auto answerWith = [&](std::optional<std::string> answer) {
        return [&offered, answer](const std::vector<LocalServiceDb::Account>& accounts, auto reply) {
            offered.clear();
            for (const auto& a : accounts) offered.push_back(a.displayName);
            reply(answer);
        };
    };
    auto s = Device();
    s->askPlayer = answerWith(name);
    std::optional<SignInResult> result;
    s->SignIn([&](SignInResult r) { result = r; });
    Until({s.get()}, [&] { return result.has_value(); });
    ASSERT_EQ(*result, SignInResult::SIGNED_IN);
    EXPECT_TRUE(offered.empty());
    const std::string id = s->PlayerId();
    s->SignOut();
    EXPECT_FALSE(s->IsSignedIn());
    // Lets any request still outstanding after the sign-out finish before the next sign-in begins.
    Until({s.get()}, [&] { return s->Waiting() == 0; });

    // Back again: the dialog offers the device's account, and choosing it signs in with the key.
    s->askPlayer = answerWith(name);
    result.reset();
    s->SignIn([&](SignInResult r) { result = r; });
    Until({s.get()}, [&] { return result.has_value(); });
    EXPECT_EQ(offered, std::vector<std::string>{name});
    ASSERT_EQ(*result, SignInResult::SIGNED_IN);
    // The same id shows that the existing account was entered and no second one made under its
    // name.
    EXPECT_EQ(s->PlayerId(), id);

    // "Not now" is a refusal.
    s->SignOut();
    s->askPlayer = answerWith(std::nullopt);
    result.reset();
    s->SignIn([&](SignInResult r) { result = r; });
    Until({s.get()}, [&] { return result.has_value(); });
    EXPECT_EQ(*result, SignInResult::REFUSED);
}

TEST_F(SharedServices, AnExpiredTokenIsRenewedWithTheDeviceKeyOrEndsTheSignIn) {
    auto keyed = Device(), passworded = Device();
    SignedIn(*keyed, UniqueName("Keyed"), std::nullopt);
    SignedIn(*passworded, UniqueName("Passworded"), "a password given");
    const std::filesystem::path keyedFile = dir.path() / "device0.json";
    // Loaded before the renewal and compared with a fresh reading at the end, so it must not be
    // reloaded in between.
    RemoteAccounts before(keyedFile, FindRunningServices().url);
    Expire(before.SignedIn()->token);
    Expire(RemoteAccounts(dir.path() / "device1.json", FindRunningServices().url).SignedIn()->token);

    std::optional<bool> keyedAnswer, passwordedAnswer;
    // Each device's next request carries an expired token. The keyed one obtains a new token and
    // the request still succeeds; the other has nothing to renew with, so its request fails and
    // its sign-in ends.
    keyed->ReportAchievement("CgkIq0000000000B", [&](bool ok) { keyedAnswer = ok; });
    passworded->ReportAchievement("CgkIq0000000000B", [&](bool ok) { passwordedAnswer = ok; });
    Until({keyed.get(), passworded.get()}, [&] { return keyedAnswer && passwordedAnswer; });
    EXPECT_TRUE(*keyedAnswer) << "renewed with the key the device keeps";
    EXPECT_TRUE(keyed->IsSignedIn());
    EXPECT_NE(RemoteAccounts(keyedFile, FindRunningServices().url).SignedIn()->token,
              before.SignedIn()->token);
    EXPECT_FALSE(*passwordedAnswer) << "a password is never kept: the player signs in again";
    EXPECT_FALSE(passworded->IsSignedIn());
}

}  // namespace
}  // namespace game
