#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/ContentText.h"

namespace game {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    return ContentTextLines(text, "Scripts\\ENG\\F");
}

TEST(ContentTextLines, SplitAtLineFeedsAndOneFinalLineFeedEndsTheLastLine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},          // as most editors save a file
        {"a\n\n", {"a", ""}},            // a second final line feed is an empty last line
        {"a\r\nb\r\n", {"a\r", "b\r"}},  // carriage returns stay part of their lines
        {"a\n\nb", {"a", "", "b"}},
        {"", {""}},
        {"\n", {""}},
        {"한글\n둘", {"한글", "둘"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

TEST(ContentTextLines, AByteOrderMarkOrBytesNotUtf8NameTheirLine) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"\xEF\xBB\xBFkey text", 1},      {"a\nb\n\xFF", 3},
        {"a\n\xED\xA0\x80 surrogate", 2}, {"a\nb\xC3", 2},  // a sequence cut off by the end of the file
        {"a\xEF\xBB\xBF\nb\xE9", 2},  // a mark inside a line is a character like any other
    };
    for (const auto& c : cases) {
        try {
            Lines(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ContentTextError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Scripts\\ENG\\F:" + std::to_string(c.line) + ": ", 0), 0u)
                << e.what();
        }
    }
}

TEST(ContentTextExcerpt, CutsLongLinesAtACharacterBoundary) {
    EXPECT_EQ(Excerpt("short"), "short");
    const std::string korean = "가나다라마바사아자차카타파하가나다라마바사아자차";  // 3 bytes each
    const std::string cut = Excerpt(korean);
    EXPECT_EQ(cut, korean.substr(0, 48) + "...");
    EXPECT_EQ(Excerpt(std::string(47, 'x') + "가"), std::string(47, 'x') + "...");
}

}  // namespace
}  // namespace game
