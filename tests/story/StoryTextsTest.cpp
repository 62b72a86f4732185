/*
 * Checks the slash-separated ending phrases, the subtitles switched by [italic] and [normal]
 * markers, and the components that show them, along with the typed email. The parser tests pass
 * text straight in and look at the result or at the ContentTextError thrown. The component tests
 * write any files they need under a temporary content root and build their objects in code. They
 * then switch those objects on and off or step a headless engine at 0.005 s a frame. The order
 * matters there: fields are filled before the activation or the first frame that makes a component
 * use them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/ContentText.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/story/EmailContextText.h"
#include "game/story/EndingInsertionManager.h"
#include "game/story/EndingInsertionTextInfo.h"
#include "game/story/StoryTextFile.h"
#include "game/story/SubtitleFile.h"
#include "game/story/Subtitles.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// A bad line is refused with the file and the line it is on.
struct BadFile {
    const char* why;
    std::string text;
    // Counted from 1, so a text with a single line expects 1.
    int line;
};

class BadInsertionFile : public ::testing::TestWithParam<BadFile> {};

// The line number has to be in the exception's field and also in its message as name:line, so
// "four fields" expects a message containing "Stage807 Insertion 1:2".
TEST_P(BadInsertionFile, NamesTheFileAndLine) {
    const BadFile& bad = GetParam();
    try {
        ParseEndingInsertionText(bad.text, "Scripts\\ENG\\Stage807 Insertion 1");
        FAIL() << bad.why << ": accepted";
    } catch (const ContentTextError& e) {
        EXPECT_EQ(e.line, bad.line) << bad.why;
        EXPECT_NE(
            std::string(e.what()).find("Scripts\\ENG\\Stage807 Insertion 1:" + std::to_string(bad.line)),
            std::string::npos)
            << e.what();
    }
}

// A good line has five fields: start time, x, y, text and size multiplier. A slash inside the text
// therefore makes six fields and is refused like four. The blank-line case ends in two newlines,
// so its empty second line is the one blamed. The number cases make sure a field that parses in
// part, such as "1,5", or parses to infinity or NaN, does not get through.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadInsertionFile,
    ::testing::Values(
        BadFile{"four fields", "1/0/0/a/1\n2/0/0/b", 2}, BadFile{"a slash in the text", "1/0/0/a/b/1", 1},
        BadFile{"a blank line", "1/0/0/a/1\n\n", 2}, BadFile{"a word for a time", "soon/0/0/a/1", 1},
        BadFile{"infinity", "inf/0/0/a/1", 1}, BadFile{"not a number", "1/nan/0/a/1", 1},
        BadFile{"a time before the start", "-1/0/0/a/1", 1}, BadFile{"off the screen", "1/0.7/0/a/1", 1},
        BadFile{"a zero size", "1/0/0/a/0", 1}, BadFile{"a huge size", "1/0/0/a/1e9", 1},
        BadFile{"a comma for the point", "1,5/0/0/a/1", 1}, BadFile{"not UTF-8", "1/0/0/\xff/1", 1}));

TEST(EndingInsertionText, ReadsEveryLineAsAPhrase) {
    // The last line has no newline after it and still counts as a phrase; the multi-byte text must
    // come back byte for byte.
    const auto infos =
        ParseEndingInsertionText("2.5/-0.2/0.3/top/1\n14/0/-0.5/\xEC\x95\x84\xEC\xB9\xA8/1.5", "f");
    // Asserted, not expected, because the lines below index both entries.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].Text, "top");
    EXPECT_FLOAT_EQ(infos[0].StartTime, 2.5f);
    EXPECT_FLOAT_EQ(infos[0].Position.x, -0.2f);
    EXPECT_FLOAT_EQ(infos[0].Position.y, 0.3f);
    EXPECT_EQ(infos[1].Text, "\xEC\x95\x84\xEC\xB9\xA8");
    EXPECT_FLOAT_EQ(infos[1].SizeMultiplier, 1.5f);
}

TEST(SubtitleFile, TwoMarkersInARowAreAnError) {
    // A marker may open the file or end it; what matters is that text stands between one marker
    // and the next.
    EXPECT_NO_THROW(ParseSubtitleLines("[italic]\nA\n[normal]\nB\n[italic]", "f"));
    try {
        ParseSubtitleLines("A\n[italic]\n[normal]\nB", "Scripts\\ENG\\S");
        FAIL();
    } catch (const ContentTextError& e) {
        EXPECT_EQ(e.line, 3);
    }
}

// A headless engine over a content root of the test's own, for files written here.
class StoryComponents : public ::testing::Test {
protected:
    // The comma operator registers the game's component types before the harness boots its engine.
    // At 0.005 s a frame, 200 steps make one second.
    StoryComponents() : h((RegisterGameTypes(), content.path()), 0.005) {}

    // Tests pass the bare name; the folder and the .txt ending are added here. Binary mode keeps
    // the newlines as written.
    void Write(const std::string& name, const std::string& text) {
        const auto dir = content.path() / "Scripts" / "ENG";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".txt"), std::ios::binary) << text;
    }
    // A subtitle object with both texts, loaded from `file` as the scene would create it.
    Subtitles& MakeSubtitles(const std::string& file, bool withItalic = true) {
        engine::GameObject* go = engine::GameObject::Create("Subtitles");
        // Inactive before the component is added, so that it does not wake until its file name and
        // texts are set.
        go->SetActive(false);
        auto* s = go->AddComponent<Subtitles>();
        s->fileName = file;
        s->subtitlesTextNormal = MakeText("Normal", go);
        if (withItalic)
            s->subtitlesTextItalic = MakeText("Italic", go);
        go->SetActive(true);  // wakes, loads and switches itself off
        return *s;
    }
    static engine::Text* MakeText(const char* name, engine::GameObject* parent) {
        engine::GameObject* t = engine::GameObject::Create(name);
        t->transform()->SetParent(parent->transform());
        return t->AddComponent<engine::Text>();
    }
    // Switches the object on and off once, as a timeline interval does; what showed, and in which text.
    static std::string Show(Subtitles& s) {
        s.gameObject()->SetActive(true);
        // Stays "-" when neither text object is active. The italic text is looked at last, so it
        // would win if both were.
        std::string shown = "-";
        if (s.subtitlesTextNormal && s.subtitlesTextNormal->gameObject()->activeSelf())
            shown = "normal:" + s.subtitlesTextNormal->text();
        if (s.subtitlesTextItalic && s.subtitlesTextItalic->gameObject()->activeSelf())
            shown = "italic:" + s.subtitlesTextItalic->text();
        s.gameObject()->SetActive(false);
        return shown;
    }

    // Declared before the harness, so the folder exists when the engine boots and is removed after
    // the engine has ended.
    engine::testing::TempDir content;
    engine::testing::EngineHarness h;
};

TEST_F(StoryComponents, SubtitlesStepThroughTheFileInTheStyleTheMarkersSay) {
    struct Case {
        const char* file;
        bool withItalic;
        std::vector<std::string> shown;
    };
    // Each entry of `shown` is one Show call. Markers take no turn of their own: in the third case
    // five lines give three subtitles, and the fourth call repeats "back".
    const Case cases[] = {
        // Past the end nothing new shows: the last subtitle stays.
        {"[italic]\nfirst\nsecond", true, {"italic:first", "italic:second", "italic:second"}},
        {"[italic]\nA\n[normal]\nB", true, {"italic:A", "normal:B"}},
        {"plain\n[italic]\naside\n[normal]\nback",
         true,
         {"normal:plain", "italic:aside", "normal:back", "normal:back"}},
        // No italic text: the italic line shows nothing but is used up.
        {"one\n[italic]\naside\n[normal]\nthree", false, {"normal:one", "-", "normal:three"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Sub" + std::to_string(++n);
        Write(name, c.file);
        Subtitles& s = MakeSubtitles(name, c.withItalic);
        EXPECT_FALSE(s.gameObject()->activeSelf()) << "it switches itself off when created";
        for (const std::string& expected : c.shown) EXPECT_EQ(Show(s), expected) << c.file;
    }
}

// The pair is the plain opening line and the first italic one. The second is empty when there is
// no [italic] marker, as in B, or when nothing follows it, as in C. The object has already
// switched itself off when it is asked.
TEST_F(StoryComponents, TheFirstStringsAreTheFirstLineAndTheOneAfterTheFirstItalicMarker) {
    Write("A", "hello\n[italic]\nwhisper\n[normal]\nend");
    Write("B", "only\n[normal]\nplain");
    Write("C", "last\n[italic]");
    EXPECT_EQ(MakeSubtitles("A").GetFirstString(), (std::array<std::string, 2>{"hello", "whisper"}));
    EXPECT_EQ(MakeSubtitles("B").GetFirstString(), (std::array<std::string, 2>{"only", ""}));
    EXPECT_EQ(MakeSubtitles("C").GetFirstString(), (std::array<std::string, 2>{"last", ""}));
}

// English types twice as fast; the cursor keeps blinking every half second after the typing.
TEST_F(StoryComponents, TheEmailTypesAtItsLanguagesPaceAndTheCursorBlinksOn) {
    struct Case {
        const char* language;  // "" stores nothing: English
        // Counted over 0.25 s of typing: 10 means 0.025 s a character, 5 means 0.05 s.
        size_t charsAfterQuarterSecond;
    };
    // The case that stores nothing has to come first, because a language saved by one round is
    // still stored in the next.
    for (const Case c : {Case{"", 10}, Case{"ENG", 10}, Case{"KOR", 5}}) {
        if (*c.language)
            SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, std::string(c.language));
        engine::GameObject* go = engine::GameObject::Create("Email");
        auto* text = go->AddComponent<engine::Text>();
        // Off while the email component is added, so the typing starts with the context already
        // filled in.
        go->SetActive(false);
        auto* email = go->AddComponent<EmailContextText>();
        email->context = {"abcdefghijklmnopqrstuvwxyz", "next"};
        go->SetActive(true);
        h.Step(200 + 50 + 1);  // the 1 s wait, then 0.25 s of typing at 0.005 s a frame
        // One character either way is allowed for frame rounding. The first line has 26 letters,
        // so no line break falls inside the count.
        EXPECT_NEAR(static_cast<double>(email->lastContext.size()),
                    static_cast<double>(c.charsAfterQuarterSecond), 1.0)
            << "language " << c.language;
        // This is 10 s; the 32 characters need about 1.6 s even at the slower pace.
        h.Step(2000);  // long after the typing ended
        EXPECT_EQ(email->lastContext, "abcdefghijklmnopqrstuvwxyz\nnext\n");
        // The blink's phase at this moment is not fixed, so it is read here and the test checks
        // that it flips.
        const bool on = email->isCursorOn;
        // The cursor is added to the displayed text alone; lastContext stays the bare typed text.
        EXPECT_EQ(text->text(), email->lastContext + (on ? EmailContextText::CURSOR : ""));
        // 101 frames are 0.505 s, enough for one blink and too short for two.
        h.Step(101);  // just over half a second
        EXPECT_NE(email->isCursorOn, on);
        EXPECT_EQ(text->text(), email->lastContext + (on ? "" : EmailContextText::CURSOR));
        // Removed at once so that this email does not go on typing during the next language's
        // steps.
        engine::DestroyImmediate(go);
    }
}

// The template's font size 25 times the multiplier 1.5 is 37.5, which must become 37 and not 38.
TEST_F(StoryComponents, AnInsertionTextTakesItsTemplatesSizeTimesItsMultiplierCutToAWholeNumber) {
    Write("Ins", "0.5/0.25/-0.25/hello/1.5");
    engine::GameObject* root = engine::GameObject::Create("Manager");
    auto* manager = root->AddComponent<EndingInsertionManager>();
    manager->fileNameList = {"Ins"};
    manager->zoomInTextPrefab = std::make_shared<engine::Prefab>();
    manager->zoomInTextPrefab->root = {{"name", "Phrase"},
                                       {"active", false},
                                       {"layer", "UI"},
                                       {"rectTransform", nlohmann::json::object()},
                                       {"components", {{{"type", "Text"}, {"fontSize", 25}}}}};
    // This frame must come before the canvas is switched on, since the insertion takes its phrases
    // from what the manager has loaded.
    h.Step();  // Start loads the files
    engine::GameObject* canvas =
        engine::GameObject::Create("Canvas", engine::GameObject::TransformKind::RECT);
    // Held inactive until the insertion knows its manager and its canvas.
    canvas->SetActive(false);
    auto* insertion = canvas->AddComponent<EndingInsertion>();
    insertion->manager = manager;
    insertion->insertionCanvas = canvas;
    canvas->SetActive(true);
    ASSERT_EQ(insertion->count, 1);
    engine::Transform* phrase = canvas->transform()->children().at(0);
    EXPECT_EQ(phrase->gameObject()->GetComponent<engine::Text>()->fontSize(), 37);
    EXPECT_EQ(phrase->gameObject()->GetComponent<engine::Text>()->text(), "hello");
    // The phrase exists from the activation on but stays hidden until its start time of 0.5 s,
    // which the 0.6 s stepped below passes.
    EXPECT_FALSE(phrase->gameObject()->activeSelf());
    h.Step(120);  // 0.6 s
    EXPECT_TRUE(phrase->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
