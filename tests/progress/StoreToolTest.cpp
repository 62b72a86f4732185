// quadview-store, run as a developer would run it.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/progress/ChangeStamp.h"
#include "game/progress/SaveAndLoad.h"
#include "tests/progress/StageInfoTestUtil.h"
#include "tests/progress/TempPrefs.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using nlohmann::json;

std::string Tool() {
    const char* dir = std::getenv("QV_BINARY_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/tools/store/quadview-store";
}

engine::testing::ProgramResult Store(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), Tool());
    return engine::testing::RunProgram(args, input);
}

const std::vector<StageInfo> RECORDS = {Record("Stage101").Cleared().Best(12.5f, 3).First(20.1f, 4).Total(5),
                                        Record(std::nullopt),
                                        Record("스테이지").Best(std::numeric_limits<float>::infinity(), 0)};

TEST(StoreTool, DecodesEachKindToJson) {
    const engine::testing::ProgramResult list = Store({"decode"}, EncodeStoredText(RECORDS) + "\n");
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(json::parse(list.out), json::parse(R"([
        {"stageName": "Stage101", "isCleared": true, "clearTime": 12.5, "firstClearTime": 20.1,
         "usedItemNum": 3, "totalItemNum": 5, "firstUsedItemNum": 4},
        {"stageName": null, "isCleared": false, "clearTime": 0, "firstClearTime": 0,
         "usedItemNum": 0, "totalItemNum": 0, "firstUsedItemNum": 0},
        {"stageName": "스테이지", "isCleared": false, "clearTime": "Infinity", "firstClearTime": 0,
         "usedItemNum": 0, "totalItemNum": 0, "firstUsedItemNum": 0}])"));
    EXPECT_LT(list.out.find("stageName"), list.out.find("isCleared"));  // the fields in declaration order

    StageInfoPackage package;
    package.SetStageInfoList({Record("Stage101")});
    package.SetLatestUpdateTime("12/23/2026 06:15:02");
    const json decodedPackage = json::parse(Store({"decode"}, EncodeStoredText(package)).out);
    EXPECT_EQ(decodedPackage["latestUpdateTime"], "12/23/2026 06:15:02");
    EXPECT_EQ(decodedPackage["stageInfoList"][0]["stageName"], "Stage101");

    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(std::string("KOR"))).out), "KOR");
    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(0.1f)).out), 0.1);
    EXPECT_EQ(json::parse(Store({"decode"}, EncodeStoredText(std::numeric_limits<float>::quiet_NaN())).out),
              "NaN");
}

TEST(StoreTool, EncodesTheTextTheGameWrites) {
    const engine::testing::ProgramResult list =
        Store({"encode", "list"}, json::parse(Store({"decode"}, EncodeStoredText(RECORDS)).out).dump());
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, EncodeStoredText(RECORDS) + "\n");

    EXPECT_EQ(Store({"encode", "string"}, R"("ENG")").out, EncodeStoredText(std::string("ENG")) + "\n");
    EXPECT_EQ(Store({"encode", "float"}, "0.35").out, EncodeStoredText(0.35f) + "\n");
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
    };
    for (const auto& [args, input] : cases) {
        const engine::testing::ProgramResult result = Store(args, input);
        EXPECT_NE(result.status, 0) << args[0] << " " << input;
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_NE(result.err.find("quadview-store: "), std::string::npos) << result.err;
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
    Prefs::Close();

    const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "BGM_VOLUME = serialised float 0.5\n"
              "LATEST_PLAYED_STAGE = string \"Stage101\"\n"
              "LOCALIZATION = serialised string \"KOR\"\n"
              "LOGGED_IN = int 1\n"
              "STAGE_INFO_LIST_2 = serialised record list [{\"stageName\":\"Stage101\",\"isCleared\":false,"
              "\"clearTime\":0.0,\"firstClearTime\":0.0,\"usedItemNum\":0,\"totalItemNum\":0,"
              "\"firstUsedItemNum\":0}]\n");
    Prefs::Open(path);
}

TEST_F(StoreToolList, ListsWhatItCannotShowAsBytesAndGoesOn) {
    using engine::Prefs;
    Prefs::SetString("A_BAD_TEXT", "ok\xff");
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
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f << "garbage where the header was";
    }
    const auto before = std::filesystem::file_size(path);
    const engine::testing::ProgramResult result = Store({"--prefs", path.string(), "list"});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("is damaged"), std::string::npos) << result.err;
    EXPECT_EQ(std::filesystem::file_size(path), before);
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_NE(e.path().string().rfind(path.string() + ".unreadable-", 0), 0u) << e.path();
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
    EXPECT_TRUE(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY).empty());
    SetChangeStampClock(nullptr);
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, std::vector<StageInfo>{Record("Stage102")});
    Prefs::Close();
    const std::string aside = "STAGE_INFO_LIST_2.unreadable-1766642400";
    const std::string prefs = path.string();

    const engine::testing::ProgramResult listed = Store({"--prefs", prefs, "list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find(aside + " = "), std::string::npos) << listed.out;

    const std::string repaired =
        EncodeStoredText(std::vector<StageInfo>{Record("Stage101").Cleared().Best(9.5f, 0)});
    // Refused, changing nothing: a text that does not read, one of another kind, an unknown key.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"restore", aside}, ""},  // the damaged text itself
        {{"restore", aside}, EncodeStoredText(std::string("ENG"))},
        {{"restore", "STAGE_INFO_LIST_2.unreadable-1"}, repaired},
        {{"restore", aside, "--as"}, repaired},
    };
    for (const auto& [args, input] : refused) {
        std::vector<std::string> withPrefs{"--prefs", prefs};
        withPrefs.insert(withPrefs.end(), args.begin(), args.end());
        const engine::testing::ProgramResult result = Store(withPrefs, input);
        EXPECT_NE(result.status, 0) << input;
        EXPECT_NE(result.err.find("quadview-store: "), std::string::npos) << result.err;
    }

    const engine::testing::ProgramResult restored =
        Store({"--prefs", prefs, "restore", aside}, repaired + "\n");
    ASSERT_EQ(restored.status, 0) << restored.err;
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY), repaired);
    EXPECT_FALSE(Prefs::HasKey(aside));
    ExpectSameRecords(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY),
                      {Record("Stage101").Cleared().Best(9.5f, 0)});

    // --as puts it under another key.
    Prefs::SetString(aside, "QUFB");
    Prefs::Close();
    ASSERT_EQ(Store({"--prefs", prefs, "restore", aside, "--as", "SPARE"}, repaired).status, 0);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetString("SPARE"), repaired);
    EXPECT_FALSE(Prefs::HasKey(aside));
}

TEST(StoreTool, HelpDescribesTheCommands) {
    const engine::testing::ProgramResult result = Store({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* word : {"list", "decode", "encode", "restore", "--prefs"}) {
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace game
