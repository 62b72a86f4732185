// quadview-store, run as a developer would run it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "game/progress/ChangeStamp.h"
#include "game/progress/SaveAndLoad.h"
#include "game/services/LocalServiceDb.h"
#include "tests/progress/TempPrefs.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using nlohmann::json;

// Without QV_BINARY_DIR the tool is looked for below the current directory. The null check matters
// because getenv gives null for an unset variable, and a std::string must not be built from null.
std::string Tool() {
    const char* dir = std::getenv("QV_BINARY_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/tools/store/quadview-store";
}

// Runs the tool with the given arguments and feeds it the input. The arguments are taken by value,
// so putting the program's path in front leaves the caller's vector alone.
engine::testing::ProgramResult Store(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), Tool());
    return engine::testing::RunProgram(args, input);
}

// A record with every field set, one with a null name, and one with a name outside ASCII and an
// infinite time, which a JSON number cannot express.
const std::vector<StageInfo> RECORDS = {Record("Stage101").Cleared().Best(12.5f, 3).First(20.1f, 4).Total(5),
                                        Record(std::nullopt),
                                        Record("스테이지").Best(std::numeric_limits<float>::infinity(), 0)};

TEST(StoreTool, DecodesEachKindToJson) {
    const engine::testing::ProgramResult list = Store({"decode"}, EncodeStoredText(RECORDS) + "\n");
    ASSERT_EQ(list.status, 0) << list.err;
    // Both sides are parsed, so spacing and key order do not matter here. 20.1f has to print as
    // 20.1, because its exact value, about 20.10000038, would parse to a different double.
    EXPECT_EQ(json::parse(list.out), json::parse(R"([
        {"stageName": "Stage101", "isCleared": true, "clearTime": 12.5, "firstClearTime": 20.1,
         "usedItemNum": 3, "totalItemNum": 5, "firstUsedItemNum": 4},
        {"stageName": null, "isCleared": false, "clearTime": 0, "firstClearTime": 0,
         "usedItemNum": 0, "totalItemNum": 0, "firstUsedItemNum": 0},
        {"stageName": "스테이지", "isCleared": false, "clearTime": "Infinity", "firstClearTime": 0,
         "usedItemNum": 0, "totalItemNum": 0, "firstUsedItemNum": 0}])"));
    // nlohmann::json sorts the keys of a parsed object, so the order can only be checked in the
    // raw text.
    EXPECT_LT(list.out.find("stageName"), list.out.find("isCleared"));  // the fields in declaration order

    StageInfoPackage package;
    package.SetStageInfoList({Record("Stage101")});
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    const json decodedPackage = json::parse(Store({"decode"}, EncodeStoredText(package)).out);
    EXPECT_EQ(decodedPackage["latestUpdateTime"], "12/23/2026 06:15:02");
    EXPECT_EQ(decodedPackage["stageInfoList"][0]["stageName"], "Stage101");

    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(std::string("KOR"))).out), "KOR");
    // 0.1f widened to a double is about 0.1000000015 and would not equal 0.1, so this passes only
    // if the tool prints the float's short decimal form.
    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(0.1f)).out), 0.1);
    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(std::numeric_limits<float>::quiet_NaN())).out),
              "NaN");
}

TEST(StoreTool, EncodesTheTextTheGameWrites) {
    // A full round trip. Parsing and dumping the decoded JSON sorts its keys, so encode has to
    // pick fields by name and still produce the game's text character for character.
    const engine::testing::ProgramResult list =
        Store({"encode", "list"}, json::parse(Store({"decode"}, EncodeStoredText(RECORDS)).out).dump());
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, EncodeStoredText(RECORDS) + "\n");

    EXPECT_EQ(Store({"encode", "string"}, R"("ENG")").out, EncodeStoredText(std::string("ENG")) + "\n");
    EXPECT_EQ(Store({"encode", "float"}, "0.35").out, EncodeStoredText(0.35f) + "\n");
    // Every decimal that rounds to a finite float is that float, read from the decimal itself.
    const float largest = std::numeric_limits<float>::max();
    // Two of these rest on plain rounding. 16777217 lies midway between the floats 16777216 and
    // 16777218, and the tie goes to the even one, 16777216. 1e-46 is less than half the smallest
    // positive float, about 1.4e-45, so it becomes zero.
    const std::pair<std::string, float> floats[] = {
        {"3.4028235e+38", largest},  // the largest float's shortest text, which lies above it
        {"-3.4028235e38", -largest},
        {"3.4028235677973366e38",
         largest},  // just below the rounding limit, read as a double it is the limit
        {"1e-46", 0.0f},
        {"16777217", 16777216.0f},
        // Past the midpoint of 1 and the next float; as a double it would be the midpoint, which rounds down.
        {"1.00000005960464477539062500001", 1.00000011920928955078125f},
    };
    for (const auto& [text, value] : floats) {
        const auto encoded = Store({"encode", "float"}, text);
        EXPECT_EQ(encoded.out, EncodeStoredText(value) + "\n") << text << ": " << encoded.err;
    }
    // JSON has no infinite numbers, so they are given as strings, in the same style that decode
    // prints.
    EXPECT_EQ(Store({"encode", "float"}, R"("-Infinity")").out,
              EncodeStoredText(-std::numeric_limits<float>::infinity()) + "\n");
    // Fields left out keep a new record's zeros.
    EXPECT_EQ(Store({"encode", "package"},
                    R"({"stageInfoList": [{"stageName": "Stage101"}], "latestUpdateTime": "t"})")
                  .out,
              [] {
                  StageInfoPackage package;
                  package.SetStageInfoList({Record("Stage101")});
                  package.SetLatestUpdateTime("t");
                  return EncodeStoredText(package) + "\n";
              }());
}

TEST(StoreTool, BadInputFailsWithTheReasonOnStandardError) {
    // The inputs fail for different reasons: text that does not decode, JSON that is broken or of
    // the wrong type, an unknown field, kind or command, and a prefs path that cannot be opened.
    // 3000000000 is above 2147483647, the largest 32-bit int. 1e39 still fits a double but not a
    // float, while 1e400 fits neither.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"decode"}, "not base64"},
        {{"decode"}, "QUFB"},
        {{"encode", "list"}, R"([{"stageName": 5}])"},
        {{"encode", "list"}, R"([{"usedItemNum": 3000000000}])"},
        {{"encode", "list"}, R"([{"unknownField": 1}])"},
        {{"encode", "float"}, "[1"},
        {{"encode", "string"}, "5"},
        {{"encode", "date"}, "1"},
        {{"frobnicate"}, ""},
        {{"list", "--prefs", "/nonexistent/prefs.sqlite"}, ""},
        {{"list", "--prefs", ""}, ""},
        // A value nested 100,000 deep is refused with an excerpt, not serialised whole.
        {{"encode", "list"}, std::string(100000, '[') + std::string(100000, ']')},
        {{"encode", "package"}, std::string(100000, '[') + std::string(100000, ']')},
        {{"encode", "string"}, std::string(100000, '[') + std::string(100000, ']')},
        {{"encode", "float"}, std::string(100000, '[') + std::string(100000, ']')},
        {{"encode", "list"}, "[" + std::string(100000, '[') + std::string(100000, ']') + "]"},
        {{"encode", "float"}, "1e39"},
        {{"encode", "float"}, "1e400"},
        {{"encode", "float"}, "3.4028236e38"},                             // rounds past the largest float
        {{"encode", "float"}, "340282356779733661637539395458142568448"},  // the limit: rounds to even, up
    };
    for (const auto& [args, input] : cases) {
        const engine::testing::ProgramResult result = Store(args, input);
        EXPECT_NE(result.status, 0) << args[0] << " " << input;
        // Standard output stays empty on failure, so a script that captures it cannot take a
        // partial result for a value.
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_NE(result.err.find("quadview-store: "), std::string::npos) << result.err;
        // The nested inputs are 200,000 characters or more, so a message that echoed one would be
        // far over this limit.
        EXPECT_LT(result.err.size(), 4000u) << "a bad value is shown as an excerpt";
    }
}

using StoreToolList = TempPrefs;

TEST_F(StoreToolList, PrintsEveryKeyDecodingStoredValues) {
    using engine::Prefs;
    Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
    Prefs::SetString(SaveAndLoad::LATEST_PLAYED_STAGE, "Stage101");
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, "KOR");
    SaveAndLoad::SaveSerialized(SaveAndLoad::BGM_VOLUME, 0.5f);
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, std::vector<StageInfo>{Record("Stage101")});
    // The tool is a separate process and sees only what has reached the file, so the store is
    // closed before it runs.
    Prefs::Close();

    const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The lines come sorted by key, not in the order the values were set. Text written by
    // SaveSerialized is decoded and marked as serialised, while the stage name set directly is
    // shown as a plain string.
    EXPECT_EQ(result.out,
              "BGM_VOLUME = serialised float 0.5\n"
              "LATEST_PLAYED_STAGE = string \"Stage101\"\n"
              "LOCALIZATION = serialised string \"KOR\"\n"
              "LOGGED_IN = int 1\n"
              "STAGE_INFO_LIST_2 = serialised record list [{\"stageName\":\"Stage101\",\"isCleared\":false,"
              "\"clearTime\":0.0,\"firstClearTime\":0.0,\"usedItemNum\":0,\"totalItemNum\":0,"
              "\"firstUsedItemNum\":0}]\n");
    // The fixture handed over an open store, so the test leaves one open again for the teardown.
    Prefs::Open(path);
}

TEST_F(StoreToolList, ListsWhatItCannotShowAsBytesAndGoesOn) {
    using engine::Prefs;
    // The byte ff never occurs in UTF-8, so this value cannot be shown as text. Its three bytes,
    // o, k and ff, appear in the listing as 6f6bff.
    Prefs::SetString("A_BAD_TEXT", "ok\xff");
    // Sorts after the bad key, so finding its line proves that the listing carried on.
    Prefs::SetInt("Z_LAST", 3);
    Prefs::Close();
    const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("A_BAD_TEXT = undecodable ("), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(") hex 6f6bff\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Z_LAST = int 3\n"), std::string::npos) << result.out;
    Prefs::Open(path);
}

TEST_F(StoreToolList, ADamagedFileIsReportedAndLeftAsItIs) {
    engine::Prefs::Close();
    std::filesystem::resize_file(path, 2048);
    {
        // Opening for both reading and writing keeps the existing contents. Output mode alone
        // would empty the file, and the test wants only its start overwritten, where SQLite keeps
        // its header.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f << "garbage where the header was";
    }
    // Taken after the damage, so it measures only what the tool does.
    const auto before = std::filesystem::file_size(path);
    const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("is damaged"), std::string::npos) << result.err;
    EXPECT_EQ(std::filesystem::file_size(path), before);
    // rfind with position 0 can match only at the start, so a result of 0 would mean that a
    // set-aside copy of the file had appeared next to it.
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_NE(e.path().string().rfind(path.string() + ".unreadable-", 0), 0u) << e.path();
    // Removed so that the reopened store starts from a new file and not from the garbage.
    std::filesystem::remove(path);
    engine::Prefs::Open(path);
}

// The game sets a damaged record list aside; list shows it, and restore puts a repaired one back.
TEST_F(StoreToolList, ShowsASetAsideValueAndRestoresARepairedOne) {
    using engine::Prefs;
    SetChangeStampClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1766642400)); });
    const std::string damaged = EncodeStoredText(std::vector<StageInfo>{Record("Stage101")}).substr(0, 120);
    Prefs::SetString(SaveAndLoad::STAGE_INFO_LIST_KEY, damaged);
    // This load is what moves a copy of the damaged text to the set-aside key, whose name takes
    // its number from the fixed clock.
    EXPECT_TRUE(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY).empty());
    SetChangeStampClock(nullptr);
    // Fills the original key with a good list, so the restore further down has a current value to
    // replace.
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, std::vector<StageInfo>{Record("Stage102")});
    Prefs::Close();
    const std::string aside = "STAGE_INFO_LIST_2.unreadable-1766642400";
    const std::string prefs = path.string();

    const engine::testing::ProgramResult listed = Store({"--prefs", prefs, "list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find(aside + " = "), std::string::npos) << listed.out;

    // Differs from both the damaged list and the current one, so the checks after the restore can
    // tell which text was stored.
    const std::string repaired =
        EncodeStoredText(std::vector<StageInfo>{Record("Stage101").Cleared().Best(9.5f, 0)});
    // Refused, changing nothing: a text that does not read, one of another kind, an unknown key.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"restore", aside}, ""},  // the damaged text itself
        {{"restore", aside}, EncodeStoredText(std::string("ENG"))},
        {{"restore", "STAGE_INFO_LIST_2.unreadable-1"}, repaired},
        {{"restore", aside, "--as"}, repaired},
    };
    // The last entry ends with --as and no key after it. A refusal must not use up the set-aside
    // value, because the successful restore below still needs it.
    for (const auto& [args, input] : refused) {
        std::vector<std::string> withPrefs{"--prefs", prefs};
        withPrefs.insert(withPrefs.end(), args.begin(), args.end());
        const engine::testing::ProgramResult result = Store(withPrefs, input);
        EXPECT_NE(result.status, 0) << input;
        EXPECT_NE(result.err.find("quadview-store: "), std::string::npos) << result.err;
    }

    // Text given as input is restored in place of the text that was set aside. The target is the
    // set-aside key without its .unreadable- ending.
    const engine::testing::ProgramResult restored =
        Store({"--prefs", prefs, "restore", aside}, repaired + "\n");
    ASSERT_EQ(restored.status, 0) << restored.err;
    Prefs::Open(path);
    // The input ended in a newline, and the stored text must not.
    EXPECT_EQ(Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY), repaired);
    EXPECT_FALSE(Prefs::HasKey(aside));
    ExpectSameRecords(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY),
                      {Record("Stage101").Cleared().Best(9.5f, 0)});

    // --as puts it under another key.
    Prefs::SetString(aside, "QUFB");
    Prefs::Close();
    // What the set-aside key holds does not matter here, since the input supplies the text. The
    // key is still removed once the restore succeeds.
    ASSERT_EQ(Store({"--prefs", prefs, "restore", aside, "--as", "SPARE"}, repaired).status, 0);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetString("SPARE"), repaired);
    EXPECT_FALSE(Prefs::HasKey(aside));
}

// A game killed with SIGKILL in the middle of a big write: the file holds part of the write and a
// hot journal. With `before`, the file had committed values first; without, it dies before its
// first commit.
void KillInTheMiddleOfAWrite(const std::filesystem::path& file, bool before) {
    if (before) {
        engine::Prefs::Open(file);
        engine::Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1);
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process.
        engine::Prefs::Close();
    }
    // The write happens in a child process, so the kill ends that process and the test goes on.
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // A cache of one page spills the write into the file long before the commit.
        sqlite3_exec(db,
                     "PRAGMA cache_size=1; BEGIN; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT "
                     "NULL, kind INTEGER NOT NULL, value); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                     "i + 1 FROM n WHERE i < 500) INSERT INTO prefs SELECT 'UNCOMMITTED_' || i, 2, "
                     "hex(randomblob(500)) FROM n;",
                     nullptr, nullptr, nullptr);
        // SIGKILL cannot be caught, so nothing closes the database or rolls back, and the journal
        // stays on disk.
        raise(SIGKILL);
    }
    // Returns only once the child is dead, when its file locks are gone and the files no longer
    // change.
    waitpid(pid, nullptr, 0);
}

TEST_F(StoreToolList, ReadsAFileAKilledGameLeftFromAPrivateCopyAndNeverChangesIt) {
    engine::Prefs::Close();
    std::filesystem::remove(path);
    // With an earlier commit the listing shows that one value and no UNCOMMITTED_ row. Without
    // one, the last committed state is an empty database, so the listing is empty and the tool
    // still succeeds.
    for (bool committedBefore : {true, false}) {
        SCOPED_TRACE(committedBefore ? "killed in a later write" : "killed before its first commit");
        std::filesystem::remove(path);
        KillInTheMiddleOfAWrite(path, committedBefore);
        const std::filesystem::path journal = path.string() + "-journal";
        ASSERT_TRUE(std::filesystem::exists(journal)) << "the kill left a hot journal";
        // Opening the file in place would let SQLite roll the journal back into it and delete the
        // journal, so the contents of both are kept for comparison.
        const std::string file = engine::testing::ReadFile(path), hot = engine::testing::ReadFile(journal);
        const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, committedBefore ? "ENDING_PLAYED = int 1\n" : "") << "the last commit, no more";
        EXPECT_EQ(engine::testing::ReadFile(path), file);
        EXPECT_EQ(engine::testing::ReadFile(journal), hot);
        // A journal left behind would be taken as belonging to the next database made at this
        // path.
        std::filesystem::remove(journal);
    }
    std::filesystem::remove(path);
    engine::Prefs::Open(path);
}

TEST_F(StoreToolList, RestoreRefusesADamagedFileAndLeavesIt) {
    engine::Prefs::Close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged beyond reading";
    const engine::testing::ProgramResult result =
        Store({"--prefs", path.string(), "restore", "STAGE_INFO_LIST_2.unreadable-1"}, "QUFB");
    EXPECT_EQ(result.status, 1);
    // The key does not exist and the input does not decode either, but the reason reported has to
    // be the damaged file.
    EXPECT_NE(result.err.find("is damaged"), std::string::npos) << result.err;
    EXPECT_EQ(engine::testing::ReadFile(path), "damaged beyond reading");
    // The tool must not set the file aside under a new name either.
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_EQ(e.path().string().find(path.string() + ".unreadable-"), std::string::npos) << e.path();
    std::filesystem::remove(path);
    engine::Prefs::Open(path);
}

// The game keeps a cloud saved game it cannot read under another name before its own records take
// the saved game's place; restore puts a repair back, and the next start merges it with the records.
// A name an older game stored before names had to be text: shown as its bytes, the rest as it is.
TEST(StoreTool, ListsTheServicesWhateverTextTheyHold) {
    engine::testing::TempDir dir;
    const auto services = dir.path() / "services.sqlite";
    // The temporary object creates the file and the account, and is destroyed at the end of the
    // statement, before the SQL and the tool use the file.
    LocalServiceDb(services).EnsureAccount("Ann");
    // SQLite's CAST relabels the bytes as text without checking them, so the column ends up
    // holding A, n and the invalid byte ff.
    ASSERT_TRUE(
        engine::testing::RunSql(services, "UPDATE accounts SET display_name = CAST(X'416eff' AS TEXT);"));
    const engine::testing::ProgramResult result = Store({"--services", services.string(), "services"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json listed = json::parse(result.out);
    EXPECT_EQ(listed["accounts"][0]["name"], "Ann");
    // A name that is not valid UTF-8 comes out as an object holding its hex digits, where a
    // readable one is a plain string.
    EXPECT_EQ(listed["accounts"][0]["displayName"], json::parse(R"({"hex": "416eff"})"));
}

TEST(StoreTool, RestoresACloudSavedGameTheGameKeptAside) {
    engine::testing::TempDir dir;
    const std::string prefs = (dir.path() / "prefs.sqlite").string();
    const std::string services = (dir.path() / "services.sqlite").string();
    {
        // The enclosing block destroys this connection before the game opens the same file.
        LocalServiceDb db(services);
        db.Commit(db.EnsureAccount("Ann").id, SaveAndLoad::STAGE_INFO_PACKAGE, 0, {0x00, 0x01, 0x42}, "bad",
                  0);
    }
    // The same command serves both runs: the first sets the unreadable saved game aside, the
    // second picks up the restored one. The frame count makes the game end by itself.
    const std::vector<std::string> game{"--headless",     "--prefs",   prefs, "--services",
                                        services,         "--account", "Ann", "--scene",
                                        "Services Check", "--frames",  "30"};
    auto run = engine::testing::RunQuadview(game);
    ASSERT_EQ(run.status, 0) << run.output;
    // The number here is 1, where set-aside prefs keys take the clock's seconds.
    const std::string aside = SaveAndLoad::STAGE_INFO_PACKAGE + ".unreadable-1";
    EXPECT_NE(run.output.find("keeping its bytes as " + aside), std::string::npos) << run.output;

    // Runs the tool again at each call, so the result shows the database as it is at that moment,
    // indexed by saved game name.
    auto savedGames = [&] {
        std::map<std::string, json> byName;
        const json listed = json::parse(Store({"--services", services, "services"}).out);
        for (const json& saved : listed["savedGames"]) byName[saved["name"]] = saved;
        return byName;
    };
    ASSERT_EQ(savedGames().count(aside), 1u);
    EXPECT_TRUE(savedGames()[aside].contains("unreadable"));

    EXPECT_NE(Store({"--prefs", prefs, "--services", services, "restore", aside}).status, 0)
        << "the kept bytes themselves do not read";
    StageInfoPackage repaired;
    repaired.SetStageInfoList({Record("Stage205").Cleared().Best(40, 9).First(40, 9).Total(11)});
    // A marker and not a real stamp, so the listing after the restore shows plainly which package
    // it holds.
    repaired.SetLatestUpdateTime("repaired");
    const auto restored =
        Store({"--prefs", prefs, "--services", services, "restore", aside}, EncodeStoredText(repaired));
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out,
              "restored the saved game " + SaveAndLoad::STAGE_INFO_PACKAGE + " of Ann from " + aside + "\n");
    EXPECT_EQ(savedGames().count(aside), 0u);
    // Read before the game runs again, while the saved game is still just what restore wrote.
    EXPECT_EQ(savedGames()[SaveAndLoad::STAGE_INFO_PACKAGE]["package"]["latestUpdateTime"], "repaired");

    run = engine::testing::RunQuadview(game);
    ASSERT_EQ(run.status, 0) << run.output;
    // This test has no prefs fixture, so it opens the game's file itself, read-only because it
    // only looks.
    engine::Prefs::Open(prefs, engine::Prefs::Access::READ_ONLY);
    const auto records = DecodeStoredTextAs<std::vector<StageInfo>>(
        engine::Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY));
    // Prefs is shared by the whole process, so it is closed before later tests open their own and
    // before the directory goes away.
    engine::Prefs::Close();
    // A bare Record("Stage205") is enough to find the restored one, since equality does not take
    // the times and counts into account.
    EXPECT_NE(std::find(records.begin(), records.end(), Record("Stage205")), records.end())
        << "the restored records were merged with the device's";
}

TEST(StoreTool, HelpDescribesTheCommands) {
    const engine::testing::ProgramResult result = Store({"--help"});
    EXPECT_EQ(result.status, 0);
    // Only the words are looked for, so the help can be reworded without breaking the test.
    for (const char* word : {"list", "decode", "encode", "restore", "--prefs"}) {
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace game
