/*
 * Tests the two parsers of the midnight scripts, first on small texts written here and then on the
 * shipped files. ParseZoomInText turns lines of start/x/y/text into timed phrases;
 * ParseInteractableText turns lines of words into groups that know which arrangements are
 * accepted. Both take the text and a name for it, and throw a ContentTextError that carries the
 * name, the line and the offending value. The bad-line tables pin down that message, since it is
 * what leads an author to the mistake.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/common/ContentText.h"
#include "game/midnight/MidnightTexts.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// One faulty text with the error expected from it. `line` counts from 1, and `value` may be any
// piece of the message, so a case can pin the wording as well as the value.
struct BadLine {
    const char* text;
    int line;
    const char* value;  // the part of the message that names the bad value
};

// --- zoom-in files -------------------------------------------------------------------------------

TEST(ZoomInFile, ReadsEachLineAsAPhrase) {
    // The line break that ends the last line adds no phrase, hence two results. "[TRIGGER]" is
    // stripped before the start time is read and sets the flag for its own line alone.
    const auto infos = ParseZoomInText("0.5/-0.1/0.25/First\n[TRIGGER]3/0.2/-0.3/Second one/ignored\n", "Z");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_FLOAT_EQ(infos[0].StartTime, 0.5f);
    EXPECT_FLOAT_EQ(infos[0].Position.x, -0.1f);
    EXPECT_FLOAT_EQ(infos[0].Position.y, 0.25f);
    EXPECT_EQ(infos[0].Text, "First");
    EXPECT_FALSE(infos[0].Trigger);
    EXPECT_TRUE(infos[1].Trigger);
    EXPECT_EQ(infos[1].Text, "Second one");  // fields after the text are ignored
}

class ZoomInBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(ZoomInBadLines, NameTheFileLineAndValue) {
    try {
        ParseZoomInText(GetParam().text, "Scripts/ENG/Z");
        // Reached when the parser accepts the text. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "read " << GetParam().text;
    } catch (const ContentTextError& e) {
        EXPECT_EQ(e.line, GetParam().line);
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("Scripts/ENG/Z:" + std::to_string(GetParam().line) + ":", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().value), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ZoomInBadLines,
    ::testing::Values(
        BadLine{"1/0/0/a\n\n", 2, "\"\""},         // a second line break after the last line
        BadLine{"1/0/0/a\n\n2/0/0/b", 2, "\"\""},  // a blank line
        BadLine{"nan/0/0/a", 1, "\"nan\": expected a decimal number for the start time"},
        BadLine{"99999999999/0/0/a", 1, "\"99999999999\": the start time"},
        BadLine{"-1/0/0/a", 1, "\"-1\": the start time is from 0 to 300"},
        BadLine{"1/inf/0/a", 1, "\"inf\": expected a decimal number for the x position"},
        BadLine{"1/0/-0.6/a", 1, "\"-0.6\": the y position is from -0.5 to 0.5"},
        BadLine{"1/0/0/a\n2/1e39/0/b", 2, "\"1e39\": expected a decimal number"},  // beyond a float
        BadLine{"x/0/0/a", 1, "\"x\": expected a decimal number for the start time"},
        BadLine{"1/0/0/a\n2/0,5/0/b", 2, "\"0,5\""},  // "." is the separator
        BadLine{"1/0/0", 1, "start/x/y/text"},        // missing text
        BadLine{"[TRIGGER]1/0/zz/a", 1, "\"zz\": expected a decimal number for the y position"}));

// --- word-group files ----------------------------------------------------------------------------

TEST(WordGroupFile, DeclaredNumbersOrderTheWordsAndLinePlacesMakeTheAnswer) {
    // The line reads "the old house", so those words have places 0, 1 and 2. Their declared
    // numbers are 1, 2 and 0, which puts them in the array as house, the, old. Each entry's Index
    // keeps the place in the line.
    const auto groups =
        ParseInteractableText("1,-0.2,0.1)the/2,0.1,0.2)old/0,0.25,-0.1)house\n[alt]1,0,2\n", "W", 3);
    ASSERT_EQ(groups.size(), 1u);
    const InteractableTextGroup& g = groups[0];
    ASSERT_EQ(g.textInfoArr.size(), 3u);
    EXPECT_EQ(g.textInfoArr[0].Text, "house");  // declared 0: appears first
    EXPECT_EQ(g.textInfoArr[0].Index, 2);       // third in its line
    EXPECT_FLOAT_EQ(g.textInfoArr[0].Position.x, 0.25f);
    EXPECT_EQ(g.textInfoArr[1].Text, "the");
    EXPECT_EQ(g.textInfoArr[2].Text, "old");
    EXPECT_FALSE(g.Trigger);
    // Answers are given in line places: 0,1,2 is the line itself, and 1,0,2 comes from the "[alt]"
    // line. 2,1,0 was declared nowhere and is refused.
    EXPECT_TRUE(g.CheckAllCorrect({0, 1, 2}));
    EXPECT_TRUE(g.CheckAllCorrect({1, 0, 2}));
    EXPECT_FALSE(g.CheckAllCorrect({2, 1, 0}));
}

TEST(WordGroupFile, TriggerGroupsAltLinesAboveEveryGroupAndTextEnds) {
    // The second group declares 1 for "d" and 0 for "c", so "c" comes first although it is written
    // last. The leading "[alt]" has no group to belong to and is dropped without an error.
    const auto groups =
        ParseInteractableText("[alt]1,0\n[TRIGGER]0,0,0)a)tail/1,0,0)b\n1,0,0)d/0,0,0)c", "W", 2);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].Trigger);
    EXPECT_EQ(groups[0].textInfoArr[0].Text, "a");  // the text ends at the next ")"
    EXPECT_EQ(groups[0].indexArrList.size(), 1u);   // the "[alt]" above every group added nothing
    EXPECT_FALSE(groups[1].Trigger);
    EXPECT_EQ(groups[1].textInfoArr[0].Text, "c");
}

// An accepted order only matches an answer of its own length: a shorter one is no prefix match.
TEST(WordGroupFile, AnAnswerOfAnotherLengthNeverMatches) {
    InteractableTextGroup g;
    // Filled in by hand, so that the comparison is tested without the parser.
    g.indexArrList = {{0, 1, 2}};
    EXPECT_FALSE(g.CheckAllCorrect({0, 1}));
    EXPECT_FALSE(g.CheckAllCorrect({0, 1, 2, 3}));
    EXPECT_TRUE(g.CheckAllCorrect({0, 1, 2}));
}

class WordGroupBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(WordGroupBadLines, NameTheFileLineAndValue) {
    try {
        // The limit of 3 words is what the table's four-word line exceeds; with a larger limit
        // that case would be read without an error.
        ParseInteractableText(GetParam().text, "Scripts/KOR/W", 3);
        FAIL() << "read " << GetParam().text;
    } catch (const ContentTextError& e) {
        EXPECT_EQ(e.line, GetParam().line);
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("Scripts/KOR/W:" + std::to_string(GetParam().line) + ":", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().value), std::string::npos) << what;
    }
}

// The declared numbers of a line must be 0 up to one less than its word count, each once: with two
// words, 0 and 0 fails as a repeat and 0 and 2 as out of range. An "[alt]" order follows the same
// rule and must be as long as the group above it, so "0,0,2" fails for three words.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordGroupBadLines,
    ::testing::Values(
        BadLine{"0,0,0)a/1,0,0)b\n\n", 2, "at least five characters"},  // a second line break
        BadLine{"0,0,0)a/1,0,0)b\n0,0,0)a/1,0,0)b/2,0,0)c/3,0,0)d", 2,
                "a line of 4 words; the scene's shelves hold at most 3"},
        BadLine{"0,0,0)a/1,nan,0)b", 1, "\"nan\": expected a decimal number for the x position"},
        BadLine{"0,0,0)a/1,0,0.7)b", 1, "\"0.7\": the y position"},
        BadLine{"0,0,0)a/1,0,0)b\n[alt]1,0,2", 2, "\"1,0,2\": an accepted order"},  // too long
        BadLine{"0,0,0)a/1,0,0)b\n[alt]0", 2, "\"0\": an accepted order"},          // too short
        BadLine{"0,0,0)a/1,0,0)b/2,0,0)c\n[alt]0,0,2", 2, "\"0,0,2\""},             // not a permutation
        BadLine{"0,0,0)a/1,0,0)b\n[alt]1,x", 2, "\"x\": expected a whole number"},
        BadLine{"0,0,0)a/0,0,0)b", 1, "\"0\": the declared numbers"},  // a slot twice
        BadLine{"0,0,0)a/2,0,0)b", 1, "\"2\": the declared numbers"},  // out of range
        BadLine{"0,0.1)a/1,0,0)b", 1, "\"0,0.1\": expected a declared number, x and y"},
        BadLine{"0,0,0 a/1,0,0)b", 1, "\"0,0,0 a\": an entry is"},
        BadLine{"0,zero,0)a/1,0,0)b", 1, "\"zero\": expected a decimal number for the x position"}));

// --- every shipped file --------------------------------------------------------------------------

TEST(ShippedMidnightFiles, EveryFileOfBothLanguagesReads) {
    int files = 0;
    for (const char* language : {"ENG", "KOR"}) {
        const std::filesystem::path folder = engine::testing::SourceDir() / "content" / "Scripts" / language;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().stem().string();
            // Other scripts share the folder; those whose names do not begin with "StageM" are
            // passed over.
            if (name.rfind("StageM", 0) != 0)
                continue;
            SCOPED_TRACE(entry.path().string());
            const std::string text = engine::testing::ReadFile(entry.path());
            // The file name picks the parser: "_Words" marks word groups, and the remaining files
            // hold zoom-in phrases.
            if (name.find("_Words") != std::string::npos) {
                // The path goes in as the file's name, so a parse error tells which file is at
                // fault. Lines of up to 5 words are accepted here.
                for (const InteractableTextGroup& g : ParseInteractableText(text, entry.path().string(), 5))
                    EXPECT_GE(g.textInfoArr.size(), 1u);
            } else {
                EXPECT_FALSE(ParseZoomInText(text, entry.path().string()).empty());
            }
            ++files;
        }
    }
    // Guards against a pass on empty folders; the bound is a minimum over both languages, so added
    // files do not break it.
    EXPECT_GE(files, 14);
}

}  // namespace
}  // namespace game
