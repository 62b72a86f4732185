/*
 * Follows interface texts from the table file to the label on screen. The grammar tests give
 * strings straight to ParseUITextTable, while the fixture's tests write tables into a temporary
 * content folder, start an engine on it and let UITextManager fill real Text components. The
 * language folder is ENG until another one is saved under SaveAndLoad::LOCALIZATION. Tables are
 * written before the engine starts and labels are made after it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/UITextManager.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::TempDir;

// One table and what a single key in it must give. Cases that must throw leave the key null as
// well, since it is never looked up.
struct GrammarCase {
    const char* name;
    const char* table;
    const char* key;
    const char* expected;  // nullptr: the table does not read
};

TEST(UITextGrammar, EntriesEscapesAndErrors) {
    // The first space ends the key and everything up to the line feed is text, so "TITLE A  long
    // title " keeps its inner and trailing spaces. A backslash followed by n in the table becomes
    // a line break, while a real line feed ends the entry. One line feed at the very end is
    // dropped, so "A one\n\n" still leaves an empty second line, which has no space and is an
    // error.
    const GrammarCase cases[] = {
        {"key and one space", "HOME_PANEL_OK_BTN OK", "HOME_PANEL_OK_BTN", "OK"},
        {"text keeps every later space", "TITLE A  long   title ", "TITLE", "A  long   title "},
        {"backslash-n is a line break", "TWO_LINES first\\nsecond", "TWO_LINES", "first\nsecond"},
        {"a lone backslash stays", "PATH a\\b", "PATH", "a\\b"},
        {"carriage return stays in the text", "CR text\r\nNEXT x", "CR", "text\r"},
        {"empty text after the space", "EMPTY ", "EMPTY", ""},
        {"entry without a space", "GOOD fine\nNOSPACE", nullptr, nullptr},
        {"repeated key", "A one\nA two", nullptr, nullptr},
        {"one final line feed ends the last entry", "A one\n", "A", "one"},
        {"a second final line feed is an empty entry", "A one\n\n", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.expected) {
            EXPECT_THROW(ParseUITextTable(c.table, "UIText\\ENG\\Test"), ContentTextError);
            continue;
        }
        // at() throws when the key is absent, so an entry that was lost fails the test too.
        EXPECT_EQ(ParseUITextTable(c.table, "UIText\\ENG\\Test").texts.at(c.key), c.expected);
    }
}

// What cannot be read names the table, the line and, through the line's start, the key.
TEST(UITextGrammar, ErrorsNameTheTableLineAndKey) {
    // Lines and bytes count from 1: in "PLAY Caf" the eight good characters are bytes 1 to 8, so
    // the bad one is byte 9. The byte-order mark stands in a literal of its own because the F of
    // FIRST is a hex digit and would be read as part of the escape before it.
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {"A one\nB two\nBROKEN", "UIText\\KOR\\T:3: an entry is a key, a space and a text (\"BROKEN\")"},
        {"A one\nA two", "UIText\\KOR\\T:2: the key \"A\" is there twice"},
        {"\xEF\xBB\xBF"
         "FIRST one\nB two",
         "UIText\\KOR\\T:1: the file begins with a byte-order mark, before \"FIRST one\"; save it as UTF-8 "
         "without one"},
        {"A one\nPLAY Caf\xE9\nB two",
         "UIText\\KOR\\T:2: the line is not UTF-8 from byte 9, after \"PLAY Caf\"; save the file as UTF-8"},
        {"A one\nLONG_KEY_OF_A_TABLE the text that runs on \xC0 and on",
         "UIText\\KOR\\T:2: the line is not UTF-8 from byte 43, after \"LONG_KEY_OF_A_TABLE the text that "
         "runs on "
         "\"; save the file as UTF-8"},
    };
    for (const auto& c : cases) {
        // Written out in place of EXPECT_THROW because the message is compared as well.
        // ADD_FAILURE is reached only when the parse returns without throwing.
        try {
            ParseUITextTable(c.table, "UIText\\KOR\\T");
            ADD_FAILURE() << c.table;
        } catch (const ContentTextError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Gives each test an empty content folder, which holds just the tables the test writes.
class UITexts : public ::testing::Test {
protected:
    void Write(const std::string& language, const std::string& file, const std::string& text) {
        auto path = content.path() / "UIText" / language / (file + ".txt");
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line feeds as they are on every platform, so the parser sees exactly
        // the given text.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The initial "old" tells a label that was never touched from one that was set to empty.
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
    // The static key counts only on an object that carries the tag. This label is therefore looked
    // up as STAGE_A01_TITLE, and the untagged one below by its object name "Stage Title 8", which
    // no table has.
    title->gameObject()->tag = StaticNamedObject::TAG;
    title->gameObject()->AddComponent<StaticNamedObject>()->key = "STAGE_A01_TITLE";
    engine::Text* untagged = MakeText("Stage Title 8");
    untagged->gameObject()->AddComponent<StaticNamedObject>()->key =
        "STAGE_A01_TITLE";  // no tag: the name counts
    engine::Text* multi = MakeText("MULTI");
    std::vector<TextWrapper> list{{ok}, {title}, {untagged}, {multi}};

    // Clears what the start logged, so the messages checked below come from this call.
    h.log.Clear();
    UITextTable table = UITextManager::ChangeUIText(list, "Basic_UI_Text");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(title->text(), "The First Extra");
    EXPECT_EQ(untagged->text(), "");
    EXPECT_TRUE(
        h.log.Contains("KeyNotFoundException: Cannot find Stage Title 8 in UIText\\ENG\\Basic_UI_Text"));
    EXPECT_EQ(engine::FirstError(),
              "KeyNotFoundException: Cannot find Stage Title 8 in UIText\\ENG\\Basic_UI_Text")
        << "a text left empty is an error a strict run sees";
    EXPECT_EQ(multi->text(), "one\ntwo");
    // The size counts the entries of the file, not the four labels in the list.
    EXPECT_EQ(table.texts.size(), 3u);

    // The language is looked up at each call, so saving another one is enough and the same labels
    // can be filled again without a restart.
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string("KOR"));
    UITextManager::ChangeUIText(list, "Basic_UI_Text");
    EXPECT_EQ(ok->text(), "확인");
    EXPECT_EQ(title->text(), "첫 번째 추가");
}

// The good entry before BROKEN names this very label, yet the label keeps "old": the whole table
// has to parse before any text is set.
TEST_F(UITexts, ABadEntryOrAMissingTableChangesNothing) {
    Write("ENG", "Basic_UI_Text", "HOME_PANEL_OK_BTN OK\nBROKEN");
    EngineHarness h(content.path());
    engine::Text* ok = MakeText("HOME_PANEL_OK_BTN");
    std::vector<TextWrapper> list{{ok}};
    EXPECT_THROW(UITextManager::ChangeUIText(list, "Basic_UI_Text"), ContentTextError);
    EXPECT_THROW(UITextManager::ChangeUIText(list, "No_Such_Table"), ContentTextError);
    EXPECT_EQ(ok->text(), "old");
}

TEST_F(UITexts, TheKeptTableFollowsStoreTarget) {
    Write("ENG", "Basic_UI_Text", "BASIC_KEY basic");
    Write("ENG", "Menu_Text", "SUB_KEY sub");
    EngineHarness h(content.path());
    struct Case {
        StoreUITextTarget target;
        bool withSub;
        // An empty optional means that no table was kept at all. An empty string means that a
        // table was kept but lacks the key. With SUB as target, BASIC_KEY gives "" and SUB_KEY
        // gives "sub".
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
        // Inactive while it is put together, because Awake would otherwise run inside
        // AddComponent, before the lists and the file name are set.
        go->SetActive(false);
        auto* manager = go->AddComponent<UITextManager>();
        manager->storeUITextTarget = c.target;
        manager->basicUITextList = {{MakeText("BASIC_KEY")}};
        if (c.withSub)
            manager->subUITextList = {{MakeText("SUB_KEY")}};
        manager->subUITextFileName = "Menu_Text";
        go->SetActive(true);  // Awake fills the texts
        EXPECT_EQ(manager->GetSingleUIText("BASIC_KEY"), c.basicLookup);
        EXPECT_EQ(manager->GetSingleUIText("SUB_KEY"), c.subLookup);
        // The labels are filled whatever the target is; it decides only which table stays
        // available for later lookups.
        EXPECT_EQ(manager->basicUITextList[0].target->text(), "basic");
        if (c.withSub) {
            EXPECT_EQ(manager->subUITextList[0].target->text(), "sub");
        }
    }
}

}  // namespace
}  // namespace game
