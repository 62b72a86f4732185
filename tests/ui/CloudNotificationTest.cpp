/*
 * Tests the table of notice texts, first with the shipped content and then with small tables
 * written for one case. A table is read from UIText/<language>/Cloud_Noti.txt, one entry a line: a
 * key, a space and the text. GetInstance loads the stored language, or English when there is none,
 * and ChangeLocalization replaces the table with another. The cases therefore write files and
 * stored settings before the call that reads them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/CloudNotification.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;
using engine::testing::TempDir;

// The keys both shipped languages must hold. A key added to the content has to be added here too,
// or the size check fails.
const std::vector<std::string> kNoticeKeys{"LOG_IN_START",
                                           "LOG_IN_HOW_TO",
                                           "INTERNET_NOT_CONNECTED",
                                           "LOG_IN_SUCCESS_FIRST",
                                           "LOG_IN_SUCCESS_AGAIN",
                                           "LOG_IN_FAILED",
                                           "AUTHENTICATION_FAILED",
                                           "LOAD_LBOARD_START",
                                           "LOAD_LBOARD_FAILED",
                                           "FINISH_KAV_FIRST",
                                           "LOGGED_OUT",
                                           "SERVICES_NEXT_START",
                                           "UPDATE_LOCAL",
                                           "UPDATE_CLOUD_SUCCESS",
                                           "UPDATE_CLOUD_FAILED",
                                           "UPDATE_LBOARD_START",
                                           "UPDATE_FP_LBOARD_SUCCESS",
                                           "UPDATE_BP_LBOARD_SUCCESS",
                                           "FRAME_DROP",
                                           "RECOMMEND_OPT_MODE",
                                           "CLOUD_DATA_UNREADABLE",
                                           "PREFS_FILE_KEPT",
                                           "SERVICES_FILE_KEPT",
                                           "STAGE_LOCKED"};

TEST(CloudNotificationTables, BothLanguagesHaveEveryNoticeKey) {
    EngineHarness h(SourceDir() / "content");
    CloudNotification* table = CloudNotification::GetInstance();
    for (const char* language : {"ENG", "KOR"}) {
        table->ChangeLocalization(language);
        // The equal size and the lookup of each key together prove the set exact: a missing key
        // gives an empty text, and an extra one makes the size differ.
        EXPECT_EQ(table->dict->texts.size(), kNoticeKeys.size()) << language;
        for (const auto& key : kNoticeKeys)
            EXPECT_FALSE(table->GetNotiString(key).empty()) << language << " " << key;
    }
}

class NoticeTable : public ::testing::Test {
protected:
    // Call it before the language is loaded. Binary mode keeps the line feeds as given, which the
    // cases on final line feeds depend on.
    void Write(const std::string& language, const std::string& text) {
        auto file = content.path() / "UIText" / language / "Cloud_Noti.txt";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Belongs to the fixture, so the folder outlives the harness that each test makes in its own
    // body.
    TempDir content;
};

TEST_F(NoticeTable, GrammarKeepsSpacesUnescapesLineBreaksAndFollowsTheStoredLanguage) {
    // The doubled backslash puts a backslash and an n into the file, which the table turns into a
    // line feed; the plain \n is a real one and parts the two entries. Only the first space ends
    // the key, so the two spaces inside the text stay.
    Write("ENG", "HELLO Hello  there,\\nfriend\nBYE Bye");
    Write("KOR", "HELLO 안녕하세요");
    EngineHarness h(content.path());
    // Stored before the first GetInstance, because that call picks the language.
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string("KOR"));
    CloudNotification* table = CloudNotification::GetInstance();
    EXPECT_EQ(table->GetNotiString("HELLO"), "안녕하세요");
    table->ChangeLocalization("ENG");
    EXPECT_EQ(table->GetNotiString("HELLO"), "Hello  there,\nfriend");
    EXPECT_EQ(table->GetNotiString("BYE"), "Bye");
    // Clears what was logged so far, so that FirstError can only be the failed lookup's.
    engine::ClearErrors();
    EXPECT_EQ(table->GetNotiString("MISSING"), "");
    EXPECT_EQ(engine::FirstError(), "KeyNotFoundException: Cannot find MISSING in UIText\\ENG\\Cloud_Noti")
        << "a notice that would never show is an error a strict run sees";
}

TEST_F(NoticeTable, NoStoredLanguageMeansEnglishAndNoTableMeansEmptyTexts) {
    Write("ENG", "HELLO Hello");
    EngineHarness h(content.path());
    EXPECT_EQ(CloudNotification::GetInstance()->GetNotiString("HELLO"), "Hello");
    // Made directly and never loaded, so a lookup must cope with having no table at all.
    CloudNotification unloaded;
    EXPECT_EQ(unloaded.GetNotiString("HELLO"), "");
}

TEST_F(NoticeTable, MalformedEntryStopsTheLoadAndKeepsTheEntriesBeforeIt) {
    // With no language stored GetInstance loads English first, so this table has to be well formed
    // for the test to reach the bad ones.
    Write("ENG", "GOOD fine");
    Write("KOR", "FIRST 하나\nNOSPACE\nLAST 셋");
    Write("DUP", "A one\nA two");
    EngineHarness h(content.path());
    CloudNotification* table = CloudNotification::GetInstance();
    try {
        table->ChangeLocalization("KOR");
        // FAIL returns from the test, so the checks after the catch run only if the load threw.
        FAIL();
    } catch (const ContentTextError& e) {
        EXPECT_STREQ(e.what(),
                     "UIText\\KOR\\Cloud_Noti:2: an entry is a key, a space and a text (\"NOSPACE\")");
    }
    EXPECT_EQ(table->GetNotiString("FIRST"), "하나");
    EXPECT_EQ(table->GetNotiString("LAST"), "");
    EXPECT_EQ(table->GetNotiString("GOOD"), "") << "the old table was replaced";
    // A key given twice is an error as well, not a silent replacement.
    EXPECT_THROW(table->ChangeLocalization("DUP"), ContentTextError);
}

TEST_F(NoticeTable, OneFinalLineFeedEndsTheLastEntryAndASecondIsAnEmptyEntry) {
    Write("ENG", "HELLO Hello\nBYE Bye\n");
    Write("KOR", "HELLO 안녕\n\n");
    EngineHarness h(content.path());
    CloudNotification* table = CloudNotification::GetInstance();
    EXPECT_EQ(table->GetNotiString("BYE"), "Bye");
    EXPECT_THROW(table->ChangeLocalization("KOR"), std::runtime_error);
}

// The table is shared only once it has loaded: a failed first load leaves no blank table behind for
// the rest of the run, and an unreadable stored language reads as none.
TEST_F(NoticeTable, TheSharedTableIsOneThatLoaded) {
    Write("ENG", "HELLO Hello");
    EngineHarness h(content.path());
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string("XXX"));  // no such table
    EXPECT_THROW(CloudNotification::GetInstance(), std::runtime_error);
    // Neither the shared pointer nor the object made for it may remain, or the next GetInstance
    // would hand out a table with no texts.
    EXPECT_FALSE(CloudNotification::Instance);
    EXPECT_EQ(engine::GameObject::Find("Cloud Notification"), nullptr);

    // Written past SaveSerialized, so the value is not in the form a stored text has. The call
    // below must then load afresh, in English.
    engine::Prefs::SetString(SaveAndLoad::LOCALIZATION, "not a stored text");
    EXPECT_EQ(CloudNotification::GetInstance()->GetNotiString("HELLO"), "Hello");
}

}  // namespace
}  // namespace game
