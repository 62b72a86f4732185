/*
 * Checks UI text tables from the parser up to the manager component. The grammar tests pass
 * strings straight to ParseUITextTable; the others use the UITexts fixture, which writes table
 * files into a temporary content folder, and then start a harness on that folder. They build Text
 * objects, let UITextManager fill them and look at both the texts and the table it returns or
 * keeps. ENG tables are read until a test saves another language.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/UITextManager.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::TempDir;

struct GrammarCase {
    const char* name;
    const char* table;
    // Null together with expected. The loop tests expected first, so a null key never reaches
    // at().
    const char* key;
    const char* expected;  // nullptr: the table does not read
};

TEST(UITextGrammar, EntriesEscapesAndErrors) {
    // An entry splits at its first space, and only there. In these literals "\\n" is the backslash
    // and n found in a table file, while "\n" is a real line feed that ends the entry.
    const GrammarCase cases[] = {
        {"key and one space", "HOME_PANEL_OK_BTN OK", "HOME_PANEL_OK_BTN", "OK"},
        {"text keeps every later space", "TITLE A  long   title ", "TITLE", "A  long   title "},
        {"backslash-n is a line break", "TWO_LINES first\\nsecond", "TWO_LINES", "first\nsecond"},
        {"a lone backslash stays", "PATH a\\b", "PATH", "a\\b"},
        {"carriage return stays in the text", "CR text\r\nNEXT x", "CR", "text\r"},
        {"empty text after the space", "EMPTY ", "EMPTY", ""},
        {"entry without a space", "GOOD fine\nNOSPACE", nullptr, nullptr},
        {"repeated key", "A one\nA two", nullptr, nullptr},
        {"trailing line feed is an empty entry", "A one\n", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.expected) {
            EXPECT_THROW(ParseUITextTable(c.table, "UIText\\ENG\\Test"), UITextTableError);
            continue;
        }
        EXPECT_EQ(ParseUITextTable(c.table, "UIText\\ENG\\Test").at(c.key), c.expected);
    }
}

TEST(UITextGrammar, ErrorNamesTheTableAndLine) {
    try {
        ParseUITextTable("A one\nB two\nBROKEN", "UIText\\KOR\\Basic_UI_Text");
        FAIL();
    } catch (const UITextTableError& e) {
        EXPECT_NE(std::string(e.what()).find("UIText\\KOR\\Basic_UI_Text line 3"), std::string::npos)
            << e.what();
    }
}

// GoogleTest builds a new fixture for each test, so tables written by one are not seen by another.
// The harness is a local of the test body and is therefore gone before the content folder is
// removed.
class UITexts : public ::testing::Test {
protected:
    // Binary mode keeps line feeds as given. The temporary stream closes at the end of its
    // statement, so the file is complete before anything reads it.
    void Write(const std::string& language, const std::string& file, const std::string& text) {
        auto path = content.path() / "UIText" / language / (file + ".txt");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The object's name doubles as its default lookup key. The initial "old" tells a text that was
    // left alone from one that was emptied.
    engine::Text* MakeText(const std::string& name, const std::string& initial = "old") {
        auto* go = engine::GameObject::Create(name, engine::GameObject::TransformKind::RECT);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(initial);
        return text;
    }
    TempDir content;
};

TEST_F(UITexts, FillsByObjectNameOrStaticKeyAndEmptiesMissingKeys) {
    Write("ENG", "Basic_UI_Text", "HOME_PANEL_OK_BTN OK\nSTAGE_A01_TITLE The First Extra\nMULTI one\\ntwo");
    Write("KOR", "Basic_UI_Text", "HOME_PANEL_OK_BTN 확인\nSTAGE_A01_TITLE 첫 번째 추가\nMULTI 하나\\n둘");
    EngineHarness h(content.path());
    engine::Text* ok = MakeText("HOME_PANEL_OK_BTN");
    engine::Text* title = MakeText("Stage Title 7");
    // Tag and component together switch the lookup from the object's name to the key. The table
    // has no "Stage Title 7", so the title can only come from the key.
    title->gameObject()->tag = StaticNamedObject::TAG;
    title->gameObject()->AddComponent<StaticNamedObject>()->key = "STAGE_A01_TITLE";
    engine::Text* untagged = MakeText("Stage Title 8");
    untagged->gameObject()->AddComponent<StaticNamedObject>()->key =
        "STAGE_A01_TITLE";  // no tag: the name counts
    engine::Text* multi = MakeText("MULTI");
    std::vector<TextWrapper> list{{ok}, {title}, {untagged}, {multi}};

    h.log.Clear();
    UITextTable table = UITextManager::ChangeUIText(list, "Basic_UI_Text");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(title->text(), "The First Extra");
    // A missing key empties the text instead of leaving "old", and it does not stop the run: multi
    // comes later in the list and is still filled.
    EXPECT_EQ(untagged->text(), "");
    EXPECT_TRUE(h.log.Contains("KeyNotFoundException: Cannot find Stage Title 8"));
    EXPECT_EQ(multi->text(), "one\ntwo");
    EXPECT_EQ(table.size(), 3u);

    // The language is read again on each call, so the same list changes to Korean without a new
    // harness.
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string("KOR"));
    UITextManager::ChangeUIText(list, "Basic_UI_Text");
    EXPECT_EQ(ok->text(), "확인");
    EXPECT_EQ(title->text(), "첫 번째 추가");
}

TEST_F(UITexts, ABadEntryOrAMissingTableChangesNothing) {
    // The first entry is good and matches the text object, yet the text must stay "old": the whole
    // table has to parse before any text is written.
    Write("ENG", "Basic_UI_Text", "HOME_PANEL_OK_BTN OK\nBROKEN");
    EngineHarness h(content.path());
    engine::Text* ok = MakeText("HOME_PANEL_OK_BTN");
    std::vector<TextWrapper> list{{ok}};
    EXPECT_THROW(UITextManager::ChangeUIText(list, "Basic_UI_Text"), UITextTableError);
    EXPECT_THROW(UITextManager::ChangeUIText(list, "No_Such_Table"), UITextTableError);
    EXPECT_EQ(ok->text(), "old");
}

TEST_F(UITexts, TheKeptTableFollowsStoreTarget) {
    Write("ENG", "Basic_UI_Text", "BASIC_KEY basic");
    Write("ENG", "Menu_Text", "SUB_KEY sub");
    EngineHarness h(content.path());
    struct Case {
        StoreUITextTarget target;
        bool withSub;
        // nullopt means that no table was kept; an empty string means that the kept table lacks
        // the key.
        std::optional<std::string> basicLookup;
        std::optional<std::string> subLookup;
    };
    const Case cases[] = {
        {StoreUITextTarget::NONE, true, std::nullopt, std::nullopt},
        {StoreUITextTarget::BASIC, true, "basic", ""},
        {StoreUITextTarget::SUB, true, "", "sub"},
        {StoreUITextTarget::SUB, false, std::nullopt, std::nullopt},  // no sub list: nothing kept
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Game Manager");
        // Stays inactive until its fields are set, because Awake reads them.
        go->SetActive(false);
        auto* manager = go->AddComponent<UITextManager>();
        manager->storeUITextTarget = c.target;
        manager->basicUITextList = {{MakeText("BASIC_KEY")}};
        if (c.withSub)
            manager->subUITextList = {{MakeText("SUB_KEY")}};
        // Only the sub file is named here; the basic one keeps its default, which must lead to
        // Basic_UI_Text for the checks below to hold.
        manager->subUITextFileName = "Menu_Text";
        go->SetActive(true);  // Awake fills the texts
        EXPECT_EQ(manager->GetSingleUIText("BASIC_KEY"), c.basicLookup);
        EXPECT_EQ(manager->GetSingleUIText("SUB_KEY"), c.subLookup);
        // The texts are filled whatever the target is. The target decides only which table stays
        // available for lookups.
        EXPECT_EQ(manager->basicUITextList[0].target->text(), "basic");
        if (c.withSub) {
            EXPECT_EQ(manager->subUITextList[0].target->text(), "sub");
        }
    }
}

}  // namespace
}  // namespace game
