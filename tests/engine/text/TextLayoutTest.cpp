/*
 * Checks where BreakLines cuts a text at a given width and how DecodeUtf8 handles whole and broken
 * sequences. Lines decodes the text, breaks it with a fixed character width and turns each range
 * back into a string for the table. Characters beyond ASCII all come back as one syllable, so
 * Korean cases compare counts, not letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/text/TextLayout.h"

namespace engine::gl {
namespace {

// Every character is 10 pixels wide, so widths read as character counts.
std::vector<std::string> Lines(const std::string& utf8, float maxWidth) {
    // Decoded first, so a syllable of three bytes counts as one character of 10 pixels.
    std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> out;
    for (const TextLine& l : BreakLines(text, maxWidth, [](char32_t) { return 10.0f; })) {
        // The range excludes end; an empty line has begin equal to end and gives "".
        std::u32string part = text.substr(l.begin, l.end - l.begin);
        std::string s;
        for (char32_t c : part) {
            // Re-encode for readable failures.
            if (c < 0x80) {
                s.push_back(static_cast<char>(c));
            } else {
                s += "\xEA\xB0\x80";  // any Hangul shows as 가
            }
        }
        out.push_back(s);
    }
    return out;
}

struct BreakCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class BreakLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, Breaks) {
    EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines);
}

// A line exactly as wide as the limit fits: at 40 pixels "abcd" stays whole. At 80, "one two"
// takes 70 and adding " three" would make 130, so it moves down. The five-syllable word at 30
// splits into three and two.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    ::testing::Values(
        BreakCase{"fits", "one two", 100, {"one two"}},
        BreakCase{"englishAtSpaces", "one two three", 80, {"one two", "three"}},
        BreakCase{"spacesAtABreakBelongToNoLine", "one    two", 50, {"one", "two"}},
        BreakCase{"newlines", "a\n\nb", 100, {"a", "", "b"}},
        BreakCase{"indentAfterNewlineStays", "a\n  b", 100, {"a", "  b"}},
        BreakCase{"longEnglishWordBreaksBetweenLetters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        // Korean breaks at spaces like English: the second word moves down whole.
        BreakCase{
            "koreanAtSpaces",
            "가나다 라마바사",
            60,
            {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80"}},
        // ... and between syllables only when a word is wider than a line.
        BreakCase{"koreanWordTooWideBreaksBetweenSyllables",
                  "가 나다라마바",
                  30,
                  {"\xEA\xB0\x80", "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", "\xEA\xB0\x80\xEA\xB0\x80"}},
        BreakCase{"trailingSpacesMakeNoLine", "ab   ", 20, {"ab"}}, BreakCase{"empty", "", 50, {""}}),
    [](const ::testing::TestParamInfo<BreakCase>& c) { return std::string(c.param.name); });

TEST(Utf8Test, DecodesHangulAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("a\xED\x95\x9C"), (std::u32string{U'a', U'\uD55C'}));
    // The literal is split because "\xFFb" would read b as another hex digit.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              (std::u32string{U'\uFFFD', U'b'}));
    // The first byte announces three, but only two are there, and each is replaced separately.
    EXPECT_EQ(DecodeUtf8("\xED\x95"), (std::u32string{U'\uFFFD', U'\uFFFD'})) << "cut short at the end";
}

}  // namespace
}  // namespace engine::gl
