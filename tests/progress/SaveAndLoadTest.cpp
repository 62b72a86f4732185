/*
 * Exercises saving and loading of serialised values in the prefs, the change stamp, and the choice
 * of localisation from the system language. Values go in through SaveSerialized as Base64 text and
 * come back through the typed loaders, which give an empty list, an empty string or zero when
 * nothing readable is stored. The tests share process-wide state: the prefs, the stamp clock, the
 * system language and the captured log lines. The fixture's teardown puts the clock and the
 * language back.
 */
#include "game/progress/SaveAndLoad.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/progress/ChangeStamp.h"
#include "game/storedvalue/Base64.h"
#include "tests/progress/TempPrefs.h"
#include "tests/storedvalue/StageInfoTestUtil.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using engine::Prefs;
using std::chrono::milliseconds;
using std::chrono::sys_days;

class SaveAndLoadTest : public TempPrefs {
protected:
    void TearDown() override {
        // A test may install a clock that refers to its own local variable, so the clock must not
        // outlive the test.
        SetChangeStampClock(nullptr);
        engine::Application::systemLanguage = "English";
        TempPrefs::TearDown();
    }
};

TEST_F(SaveAndLoadTest, NothingStoredGivesTheDefaults) {
    EXPECT_TRUE(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY).empty());
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION), "");
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "");
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::BGM_VOLUME), 0.0f);
    Prefs::SetString(SaveAndLoad::SOUND_EFFECT_VOLUME, "");  // empty counts as absent
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::SOUND_EFFECT_VOLUME), 0.0f);
}

TEST_F(SaveAndLoadTest, ThreeRecordsReadBackWholeThoughTheArrayAndBufferEndInNothing) {
    const std::vector<StageInfo> records = {
        Record("Stage101").Cleared().Best(35.25f, 3).First(40.5f, 4).Total(5),
        Record("Stage102").Cleared().Best(12.75f, 2).First(13, 2).Total(2), Record("Stage103")};
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);

    const std::vector<std::uint8_t> stored = Base64Decode(Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY));
    // An assertion that stops the test, because back() on an empty vector below would be
    // undefined.
    ASSERT_EQ(stored.size(), 1024u);
    EXPECT_EQ(stored.back(), 0);  // the buffer's zero padding is stored too
    ExpectSameRecords(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY),
                      records);
}

TEST_F(SaveAndLoadTest, SavedStringsAndFloatsReadBack) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, SaveAndLoad::LOCALIZATION_KOR);
    SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, "true");
    SaveAndLoad::SaveSerialized(SaveAndLoad::BGM_VOLUME, 0.35f);
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION), "KOR");
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "true");
    // Compared without a tolerance: the float has to survive the round trip exactly.
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(SaveAndLoad::BGM_VOLUME), 0.35f);
}

TEST_F(SaveAndLoadTest, RemovingAnotherObjectWithTheSameNameRemovesTheStoredRecord) {
    SaveAndLoad::SaveSerialized(
        SaveAndLoad::STAGE_INFO_LIST_KEY,
        std::vector<StageInfo>{Record("Stage101").Cleared().Best(9, 1).First(9, 1).Total(1),
                               Record("Stage102")});
    std::vector<StageInfo> list =
        SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    // The record passed in has none of the stored one's times or counts, so only the name can make
    // it match.
    EXPECT_TRUE(RemoveStageInfo(list, Record("Stage101")));
    EXPECT_FALSE(RemoveStageInfo(list, Record("stage102")));  // ordinal, case-sensitive
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
    ExpectSameRecords(SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY),
                      {Record("Stage102")});
}

// A stored text that cannot be read gives the reader's default and is kept, once, under a key of its
// own before anything can write over it.
TEST_F(SaveAndLoadTest, AnUnreadableValueIsSetAsideAndReadsAsTheDefault) {
    // A fixed clock makes the set-aside key predictable, because the key ends in the clock's
    // seconds since the epoch.
    SetChangeStampClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1766642400)); });
    const std::string list = EncodeStoredText(std::vector<StageInfo>{Record("Stage101")});
    struct Case {
        const std::string& key;
        std::string text;
        std::string reason;  // a part of the logged reason
    };
    // The cases fail at successive layers: the Base64, the serialised format behind it, the kind
    // of value, and the length. QUFB passes as Base64 and fails at the format. The list is cut at
    // 120 characters, a multiple of four, so it still decodes as Base64, to 90 bytes that stop
    // partway through the data.
    const Case cases[] = {
        {SaveAndLoad::STAGE_INFO_LIST_KEY, "not Base64!", "Base64"},
        {SaveAndLoad::STAGE_INFO_LIST_KEY, "QUFB", "MS-NRBF"},
        {SaveAndLoad::STAGE_INFO_LIST_KEY, EncodeStoredText(std::string("ENG")), "expected a record list"},
        {SaveAndLoad::STAGE_INFO_LIST_KEY, list.substr(0, 120), "ends inside"},
        {SaveAndLoad::LOCALIZATION, list, "expected a string"},
        {SaveAndLoad::BGM_VOLUME, EncodeStoredText(std::string("0.5")), "expected a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.text);
        // Store and log start empty for each case, so the counts below belong to that case alone.
        Prefs::DeleteAll();
        logLines.clear();
        Prefs::SetString(c.key, c.text);
        const std::string aside = c.key + ".unreadable-1766642400";
        // The first read makes the copy and logs it; the second must do neither.
        for (int read = 0; read < 2; ++read) {
            if (c.key == SaveAndLoad::STAGE_INFO_LIST_KEY) {
                EXPECT_TRUE(SaveAndLoad::LoadDeserializedList<StageInfo>(c.key).empty());
            } else if (c.key == SaveAndLoad::LOCALIZATION) {
                EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(c.key), "");
            } else {
                EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<float>(c.key), 0.0f);
            }
        }
        EXPECT_EQ(Prefs::GetString(c.key), c.text) << "the reader leaves the stored text as it was";
        EXPECT_EQ(Prefs::GetString(aside), c.text);
        // The two keys are the original and its copy.
        EXPECT_EQ(Prefs::All().size(), 2u) << "a second read keeps no second copy";
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.key), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(aside), std::string::npos) << logLines[0];
    }

    // A save over a text nobody read keeps the old text too.
    Prefs::DeleteAll();
    Prefs::SetString(SaveAndLoad::LOCALIZATION, "QUFB");
    // No load comes first, so the save itself has to notice that the old text does not read and
    // copy it before writing.
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string("KOR"));
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION), "KOR");
    EXPECT_EQ(Prefs::GetString(SaveAndLoad::LOCALIZATION + ".unreadable-1766642400"), "QUFB");
}

TEST_F(SaveAndLoadTest, TheChangeStampIsUtcToTheSecond) {
    // Lies on a whole second, so adding 100 or 999 milliseconds stays within that second and
    // adding 1000 reaches the next.
    const auto base = sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{6} +
                      std::chrono::minutes{15} + std::chrono::seconds{2};
    auto now = base + milliseconds{100};
    // The clock reads now by reference, so each later assignment to it moves the time.
    SetChangeStampClock([&now] { return now; });

    const std::string first = SaveAndLoad::GetCurrentTime();
    now = base + milliseconds{999};
    EXPECT_EQ(SaveAndLoad::GetCurrentTime(), first);  // two changes within one second share a stamp
    EXPECT_EQ(first, "12/23/2026 06:15:02");
    now = base + milliseconds{1000};
    EXPECT_EQ(SaveAndLoad::GetCurrentTime(), "12/23/2026 06:15:03");
    // A single-digit month and day are padded with a zero, and the hours run to 24: 19 hours
    // prints as 19:00:00, not as 07.
    EXPECT_EQ(FormatChangeStamp(sys_days{std::chrono::year{2027} / 1 / 5} + std::chrono::hours{19}),
              "01/05/2027 19:00:00");
}

TEST_F(SaveAndLoadTest, TheSystemLanguagePicksTheLocalisationAndSaysSo) {
    const std::tuple<const char*, const std::string&, const char*> cases[] = {
        {"Korean", SaveAndLoad::LOCALIZATION_KOR, "SaveAndLoad - GetLocalization: Korean detected"},
        {"English", SaveAndLoad::LOCALIZATION_ENG, "SaveAndLoad - GetLocalization: English detected"},
        {"Japanese", SaveAndLoad::LOCALIZATION_DEFAULT,
         "SaveAndLoad - GetLocalization: Unsupported lang detected, default lang is ENG"},
    };
    for (const auto& [language, expected, line] : cases) {
        logLines.clear();
        engine::Application::systemLanguage = language;
        EXPECT_EQ(SaveAndLoad::GetLocalFromSystemLang(), expected);
        // Comparing the whole vector also proves that nothing else was logged.
        EXPECT_EQ(logLines, std::vector<std::string>{line});
    }
}

}  // namespace
}  // namespace game
