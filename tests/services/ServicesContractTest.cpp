// What every game-services backend does alike: the game's GPGSManager relies on no more and no less.
// A backend joins with a struct that makes it and signs players in (its `services`, SignInAs and
// SetReachable), and one line in Backends.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/LocalGameServices.h"
#include "tests/support/ScriptedGameServices.h"
#include "tests/support/SharedServicesBackend.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// The local services on a file of their own.
struct LocalBackend {
    // Must stand before `services`: the path is taken from it, and as members are destroyed in
    // reverse order, the services are gone before the directory is.
    engine::testing::TempDir dir;
    LocalGameServices services{dir.path() / "services.sqlite"};
    void SignInAs(const std::string& name) { services.SignInAs(name); }
    // A flag for the whole process, not for this backend, so it outlives the test; TearDown puts
    // it back.
    void SetReachable(bool reachable) { engine::Application::internetReachable = reachable; }
};

// The scripted services with nothing scripted: the local rules, in memory.
struct ScriptedBackend {
    ScriptedGameServices services;
    void SignInAs(const std::string& name) { services.SignInAs(name); }
    void SetReachable(bool reachable) { services.reachable = reachable; }
};

using Backends = ::testing::Types<LocalBackend, ScriptedBackend, testing::SharedServicesBackend>;

// Holds the backend under test and turns its callback requests into plain return values.
// Googletest builds a new fixture, and with it a new Backend, for each test.
template <typename Backend>
class ServicesContract : public ::testing::Test {
protected:
    void TearDown() override {
        backend.SetReachable(true);
        engine::Application::internetReachable = true;
    }

    GameServices& services() { return backend.services; }

    // Starts a request with a completion that stores its answer, checks the answer does not come
    // inside the call, then runs frames until it comes: a frame and a millisecond at a time, as a
    // backend over a connection answers in real time.
    template <typename Answer, typename Start>
    Answer Await(Start start) {
        std::optional<Answer> answer;
        start([&](Answer a) { answer = std::move(a); });
        EXPECT_FALSE(answer) << "answered inside the call";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            // No engine loop runs here, so the frame count has to be advanced by hand before each
            // Pump.
            ++engine::Time::frameCount;
            services().Pump();
            // A backend that answers in the first Pump costs no sleep; only one that takes longer
            // is polled each millisecond.
            if (!answer)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!answer)
            ADD_FAILURE() << "no answer within 20 s";
        // After a timeout the test is already marked as failed; the default value only lets its
        // remaining checks run instead of reading an empty optional.
        return answer.value_or(Answer{});
    }

    // The request answers with two arguments and Await stores one value, so they are packed into a
    // pair. `done` is captured by copy because the callback is called after the lambda that
    // received it has returned.
    std::pair<ServiceStatus, SavedGameHandle> Open(const std::string& name) {
        return Await<std::pair<ServiceStatus, SavedGameHandle>>([&](auto done) {
            services().OpenSavedGame(name, [done](ServiceStatus s, SavedGameHandle h) { done({s, h}); });
        });
    }
    std::pair<ServiceStatus, std::vector<uint8_t>> Read(const SavedGameHandle& handle) {
        return Await<std::pair<ServiceStatus, std::vector<uint8_t>>>([&](auto done) {
            services().ReadSavedGame(handle, [done](ServiceStatus s, std::vector<uint8_t> b) {
                done({s, b});
            });
        });
    }
    // The returned handle carries the version now stored, both on success and on a conflict. The
    // description and the 12.5 are fixed, as no test here reads them back.
    std::pair<ServiceStatus, SavedGameHandle> Commit(const SavedGameHandle& handle,
                                                     std::vector<uint8_t> bytes) {
        return Await<std::pair<ServiceStatus, SavedGameHandle>>([&](auto done) {
            services().CommitSavedGame(handle, bytes, "a description", 12.5,
                                       [done](ServiceStatus s, SavedGameHandle h) {
                                           done({s, h});
                                       });
        });
    }
    bool Report(const std::string& board, int64_t score) {
        return Await<bool>([&](auto done) { services().ReportScore(board, score, done); });
    }
    ScorePage Scores(const std::string& board, int rows) {
        return Await<ScorePage>([&](auto done) { services().LoadScores(board, rows, done); });
    }

    Backend backend;
};

// Runs each TYPED_TEST once per type in Backends. The bodies are templates over the backend, so
// names inherited from the fixture need `this->`, and Await with an explicit argument needs
// `template` too.
TYPED_TEST_SUITE(ServicesContract, Backends);

constexpr const char* SAVE = "STAGE_INFO_PACKAGE_2";
constexpr const char* BOARD = "CgkIqv44094C95E1";

TYPED_TEST(ServicesContract, SignedOutEveryRequestFailsAsNotSignedIn) {
    GameServices& s = this->services();
    EXPECT_FALSE(s.IsSignedIn());
    EXPECT_EQ(s.PlayerId(), "");
    EXPECT_EQ(s.PlayerName(), "");
    EXPECT_EQ(this->Open(SAVE).first, ServiceStatus::AUTHENTICATION_ERROR);
    EXPECT_EQ(this->Read({SAVE, 0}).first, ServiceStatus::AUTHENTICATION_ERROR);
    EXPECT_EQ(this->Commit({SAVE, 0}, {1}).first, ServiceStatus::AUTHENTICATION_ERROR);
    EXPECT_FALSE(this->Report(BOARD, 500));
    EXPECT_FALSE(
        this->template Await<bool>([&](auto done) { s.ReportAchievement("CgkIqv1FECDBA774", done); }));

    this->backend.SignInAs("Ann");
    EXPECT_TRUE(s.IsSignedIn());
    EXPECT_EQ(s.PlayerName(), "Ann");
    EXPECT_NE(s.PlayerId(), "");
    s.SignOut();
    EXPECT_FALSE(s.IsSignedIn());
    EXPECT_EQ(this->Open(SAVE).first, ServiceStatus::AUTHENTICATION_ERROR);
}

TYPED_TEST(ServicesContract, ASavedGameGoesUpAVersionWithEachCommitOnTheVersionRead) {
    this->backend.SignInAs("Ann");
    auto [status, handle] = this->Open(SAVE);
    ASSERT_EQ(status, ServiceStatus::SUCCESS);
    // A name never written opens successfully at version 0 and reads as no bytes; it is not an
    // error.
    EXPECT_EQ(handle.version, 0);
    EXPECT_EQ(this->Read(handle), std::make_pair(ServiceStatus::SUCCESS, std::vector<uint8_t>{}));

    auto [committed, first] = this->Commit(handle, {1, 2, 3});
    ASSERT_EQ(committed, ServiceStatus::SUCCESS);
    EXPECT_EQ(first.version, 1);
    EXPECT_EQ(this->Open(SAVE).second.version, 1);
    EXPECT_EQ(this->Read(first).second, (std::vector<uint8_t>{1, 2, 3}));
    // The handle a commit returns can be used for the next commit without opening again: 0 gives
    // 1, and 1 gives 2.
    EXPECT_EQ(this->Commit(first, {4}).second.version, 2);
    EXPECT_EQ(this->Read(this->Open(SAVE).second).second, std::vector<uint8_t>{4});

    // Another name and another player have saved games of their own.
    EXPECT_EQ(this->Open(std::string(SAVE) + ".unreadable-2").second.version, 0);
    // Signing in as Bo without signing Ann out first switches the player, and Bo sees nothing of
    // the {4} Ann stored.
    this->backend.SignInAs("Bo");
    EXPECT_EQ(this->Read(this->Open(SAVE).second).second, std::vector<uint8_t>{});
}

TYPED_TEST(ServicesContract, ACommitOnAVersionNoLongerCurrentIsRefusedAndWritesNothing) {
    this->backend.SignInAs("Ann");
    const SavedGameHandle first = this->Commit(this->Open(SAVE).second, {1}).second;
    // Two devices read version 1; the first to commit wins, the second must read and merge again.
    const SavedGameHandle a = this->Open(SAVE).second;
    const SavedGameHandle b = this->Open(SAVE).second;
    ASSERT_EQ(a.version, first.version);
    // `a` and `b` both hold version 1. This commit moves the saved game to 2, so `b` no longer
    // matches and is refused with a handle at 2.
    EXPECT_EQ(this->Commit(a, {2}).first, ServiceStatus::SUCCESS);
    auto [status, refused] = this->Commit(b, {3});
    EXPECT_EQ(status, ServiceStatus::CONFLICT);
    EXPECT_EQ(refused.version, a.version + 1) << "the answer tells the version now stored";
    EXPECT_EQ(this->Read(this->Open(SAVE).second).second, std::vector<uint8_t>{2});
    // A saved game never written is version 0 to every writer: the second first commit is refused too.
    const SavedGameHandle fresh = this->Open("OTHER").second;
    EXPECT_EQ(this->Commit(fresh, {5}).first, ServiceStatus::SUCCESS);
    // `fresh` still says 0 while the commit before made the stored version 1; 0 is compared like
    // any other version and does not mean overwrite.
    EXPECT_EQ(this->Commit(fresh, {6}).first, ServiceStatus::CONFLICT);
    EXPECT_EQ(this->Read(this->Open("OTHER").second).second, std::vector<uint8_t>{5});
}

TYPED_TEST(ServicesContract, ALeaderboardKeepsEachPlayersSmallestScoreAndRanksTiesTogether) {
    struct Post {
        const char* player;
        int64_t score;
    };
    // Ann's worse score later and Cy's better one later: the best stays and the better replaces.
    const Post posts[] = {{"Ann", 500}, {"Bo", 400}, {"Cy", 700}, {"Ann", 600}, {"Cy", 500}, {"Di", 900}};
    std::map<std::string, std::string> ids;
    // Signing in again under the same name reaches the same account, so the second scores of Ann
    // and Cy meet their first ones. A worse score is still answered with success: Ann's 600 is
    // accepted, but the 500 stays.
    for (const Post& post : posts) {
        this->backend.SignInAs(post.player);
        ids[post.player] = this->services().PlayerId();
        EXPECT_TRUE(this->Report(BOARD, post.score)) << post.player;
    }
    // The best scores are now Bo 400, Ann 500, Cy 500 and Di 900. The tie takes places 2 and 3, so
    // Di is rank 4; being the last to sign in, Di is the player whose own row comes with the page.
    const ScorePage page = this->Scores(BOARD, 3);
    ASSERT_TRUE(page.valid);
    ASSERT_EQ(page.scores.size(), 3u) << "no more rows than asked for";
    EXPECT_EQ(page.scores[0].playerId, ids["Bo"]);
    EXPECT_EQ(page.scores[0].value, 400);
    EXPECT_EQ(page.scores[0].rank, 1);
    EXPECT_EQ(page.scores[1].value, 500);
    EXPECT_EQ(page.scores[2].value, 500);
    EXPECT_EQ(page.scores[1].rank, 2);
    EXPECT_EQ(page.scores[2].rank, 2);
    ASSERT_TRUE(page.playerScore) << "Di's own row, below the page";
    EXPECT_EQ(page.playerScore->playerId, ids["Di"]);
    EXPECT_EQ(page.playerScore->rank, 4);
    EXPECT_EQ(page.playerScore->value, 900);
    EXPECT_TRUE(this->Scores("NO_SUCH_BOARD", 50).scores.empty());

    // Unknown ids are skipped without leaving a gap, so the third id asked for is at index 1.
    const auto profiles = this->template Await<std::vector<PlayerProfile>>([&](auto done) {
        this->services().LoadUsers({ids["Ann"], "nobody", ids["Bo"]}, done);
    });
    ASSERT_EQ(profiles.size(), 2u) << "an unknown id has no profile";
    EXPECT_EQ(profiles[0].displayName, "Ann");
    EXPECT_EQ(profiles[1].displayName, "Bo");
}

TYPED_TEST(ServicesContract, AchievementsReportedAgainStaySucceeding) {
    this->backend.SignInAs("Ann");
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(this->template Await<bool>(
            [&](auto done) { this->services().ReportAchievement("CgkIqv1FECDBA774", done); }));
}

TYPED_TEST(ServicesContract, UnreachableEveryRequestFailsAsANetworkError) {
    this->backend.SignInAs("Ann");
    // Committed while reachable, so the read and the commit below carry a valid handle at version
    // 1 and can fail only for the lost connection.
    const SavedGameHandle handle = this->Commit(this->Open(SAVE).second, {1}).second;
    this->backend.SetReachable(false);
    EXPECT_FALSE(this->services().IsReachable());
    EXPECT_EQ(this->Open(SAVE).first, ServiceStatus::NETWORK_ERROR);
    EXPECT_EQ(this->Read(handle).first, ServiceStatus::NETWORK_ERROR);
    EXPECT_EQ(this->Commit(handle, {2}).first, ServiceStatus::NETWORK_ERROR);
    EXPECT_FALSE(this->Report(BOARD, 1));
    EXPECT_FALSE(this->Scores(BOARD, 50).valid);
    this->backend.SetReachable(true);
    EXPECT_EQ(this->Read(this->Open(SAVE).second).second, std::vector<uint8_t>{1}) << "nothing was written";
}

}  // namespace
}  // namespace game
