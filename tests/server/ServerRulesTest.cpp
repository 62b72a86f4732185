/*
 * Checks the server's rules in process, without a running server or a database: names, passwords,
 * request rates, command-line options and migration file names. Name and password checks refuse by
 * throwing, and a helper turns the outcome into a string, so accepted and refused values can sit
 * in one table. The rate limiter gets its time points from the tests, which makes the refills
 * exact without sleeping.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "server/ApiError.h"
#include "server/Migrations.h"
#include "server/Names.h"
#include "server/RateLimiter.h"
#include "server/ServerOptions.h"

namespace server {
namespace {

// What a check refuses with, or "" when it accepts.
template <typename Check>
std::string Refusal(Check&& check) {
    // An ApiError becomes its code, and its status has to be 400 as well. An exception of another
    // type passes through and fails the test.
    try {
        check();
        return "";
    } catch (const ApiError& e) {
        EXPECT_EQ(e.status, 400);
        return e.code;
    }
}

// An empty refusal means that the name is accepted. Failures print what instead of the name, which
// may be empty or not valid UTF-8.
struct NameCase {
    const char* what;
    std::string name;
    std::string refusal;
};

TEST(DisplayNames, AcceptUtf8OfAtMost32CharactersWithoutControlsOrEdgeSpaces) {
    // Length counts characters, not bytes: 32 Korean characters take 96 bytes and pass, while 33
    // ASCII letters do not. The last four rows are malformed UTF-8: a three-byte character cut
    // after two, a slash spread over two bytes, U+D800, and U+110000, one past the end of Unicode.
    const std::vector<NameCase> cases = {
        {"plain", "Alice", ""},
        {"inner space and quote", "O'Brien the 2nd", ""},
        {"32 Korean characters",
         [] {
             std::string s;
             for (int i = 0; i < 32; ++i) s += "\xea\xb0\x80";  // 가
             return s;
         }(),
         ""},
        {"33 characters", std::string(33, 'a'), "bad_name"},
        {"empty", "", "bad_name"},
        {"leading space", " Alice", "bad_name"},
        {"trailing space", "Alice ", "bad_name"},
        {"tab", "Al\tice", "bad_name"},
        {"C1 control", "Al\xc2\x85ice", "bad_name"},
        {"cut sequence", "Al\xea\xb0", "bad_name"},
        {"overlong slash", "\xc0\xaf", "bad_name"},
        {"surrogate", "\xed\xa0\x80", "bad_name"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "bad_name"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Refusal([&] { CheckDisplayName(c.name); }), c.refusal) << c.what;
}

TEST(Names, SavedGamesBoardsAndAchievementsTakeOnlyPlainIdentifiers) {
    // A dot may stand inside a name, as in the save set aside, but not at its start.
    const std::vector<NameCase> cases = {
        {"the game's save", "STAGE_INFO_PACKAGE_2", ""},
        {"a save set aside", "STAGE_INFO_PACKAGE_2.unreadable-3", ""},
        {"64 characters", std::string(64, 'x'), ""},
        {"65 characters", std::string(65, 'x'), "bad_name"},
        {"empty", "", "bad_name"},
        {"hidden", ".profile", "bad_name"},
        {"a path", "../accounts", "bad_name"},
        {"SQL", "x'; DROP TABLE saved_games;--", "bad_name"},
        {"space", "a b", "bad_name"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Refusal([&] { CheckName(c.name, "saved game"); }), c.refusal) << c.what;
}

// Both limits are tried from each side: 7 and 8 bytes, 256 and 257. The last password has 9 bytes,
// so its length passes and it is the byte 0xff, which UTF-8 never uses, that is refused.
TEST(Passwords, HaveEightTo256BytesOfUtf8) {
    EXPECT_EQ(Refusal([] { CheckPassword("1234567"); }), "bad_password");
    EXPECT_EQ(Refusal([] { CheckPassword("12345678"); }), "");
    EXPECT_EQ(Refusal([] { CheckPassword(std::string(256, 'p')); }), "");
    EXPECT_EQ(Refusal([] { CheckPassword(std::string(257, 'p')); }), "bad_password");
    EXPECT_EQ(Refusal([] { CheckPassword("password\xff"); }), "bad_password");
}

TEST(RateLimiter, AllowsABurstThenTheRatePerKey) {
    using namespace std::chrono_literals;
    // 10 requests a second with a burst of 3, so one request comes back every 100 ms.
    RateLimiter limiter(10.0, 3.0);
    const auto t0 = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", t0)) << i;
    EXPECT_FALSE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("b", t0)) << "each key has its own bucket";
    // 50 ms bring back 0.5 of a request, too little for one. The refused call must not throw that
    // half away: at 100 ms it has grown to 1, which the next call takes, leaving nothing for the
    // one after it.
    EXPECT_FALSE(limiter.Allow("a", t0 + 50ms)) << "half a request refilled";
    EXPECT_TRUE(limiter.Allow("a", t0 + 100ms));
    EXPECT_FALSE(limiter.Allow("a", t0 + 100ms));
    // A long rest refills the bucket to the burst, not beyond.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", t0 + 1h)) << i;
    EXPECT_FALSE(limiter.Allow("a", t0 + 1h));
}

TEST(RateLimiter, ForgetsKeysWhoseBucketIsFullAgain) {
    using namespace std::chrono_literals;
    RateLimiter limiter(1.0, 2.0);
    const auto t0 = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 100; ++i) limiter.Allow("key" + std::to_string(i), t0);
    EXPECT_EQ(limiter.Tracked(), 100u);
    // Each of the 100 keys spent 1 of its 2 requests, which comes back in 1 second at this rate.
    // After 11 seconds their buckets are full, the same as those of unknown keys, so they can be
    // dropped, and only the new key stays.
    limiter.Allow("late", t0 + 11s);
    EXPECT_EQ(limiter.Tracked(), 1u);
}

TEST(ServerOptions, ListenOnLoopbackUnlessToldAndRefuseBadValues) {
    ServerOptions plain = ParseServerOptions({});
    EXPECT_EQ(plain.host, "127.0.0.1");
    ServerOptions told = ParseServerOptions({"--host", "0.0.0.0", "--port", "9000", "--rate-limit", "50",
                                             "--tls-cert", "c.pem", "--tls-key", "k.pem"});
    EXPECT_EQ(told.host, "0.0.0.0");
    EXPECT_EQ(told.port, 9000);
    EXPECT_EQ(told.limits.requestsPerSecond, 50.0);
    // No burst is given on the command line; it follows the rate, here 3 times 50.
    EXPECT_EQ(told.limits.requestBurst, 150.0);
    EXPECT_EQ(told.tlsKey, "k.pem");
    // Messages are compared word for word, so a reworded one has to change here too. 80x begins
    // with a valid port but is refused as a whole.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--port", "0"}, "--port takes a number from 1 to 65535, not \"0\""},
        {{"--port", "80x"}, "--port takes a number from 1 to 65535, not \"80x\""},
        {{"--tls-cert", "c.pem"}, "--tls-cert and --tls-key go together"},
        {{"--database"}, "--database needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const auto& [args, message] : bad) {
        try {
            ParseServerOptions(args);
            // Reached only if the bad arguments were accepted. ADD_FAILURE lets the remaining rows
            // run, where FAIL would leave the test.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(Migrations, AreNamedByAThreeDigitVersion) {
    EXPECT_EQ(MigrationVersion("001_accounts.sql"), 1);
    // Read as decimal: the leading zero does not make it octal, which would give 34.
    EXPECT_EQ(MigrationVersion("042_more.sql"), 42);
    // One flaw in each: a single digit, a dash for the underscore, another ending, four digits,
    // and nothing after the underscore.
    for (const char* bad : {"1_accounts.sql", "001-accounts.sql", "001_accounts.txt", "0001_a.sql", "001_"})
        EXPECT_THROW(MigrationVersion(bad), MigrationError) << bad;
    EXPECT_EQ(MigrationVersion(BuiltInMigrations().front().fileName), 1);
}

}  // namespace
}  // namespace server
