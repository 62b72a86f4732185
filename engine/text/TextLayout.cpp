#include "engine/text/TextLayout.h"

namespace engine {

namespace {
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
}  // namespace

std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t)>& advance) {
    std::vector<TextLine> lines;
    TextLine line;
    bool hasWord = false;
    bool wrapped = false;  // the line began at a wrap, not at the text's start or a '\n'
    size_t wordEnd = 0;    // end of the line's last word: trailing spaces stay out of it
    auto finish = [&](size_t end, size_t nextBegin, bool byWrap) {
        line.end = end;
        lines.push_back(line);
        line = TextLine{nextBegin, nextBegin, 0.0f};
        hasWord = false;
        wrapped = byWrap;
    };
    auto placeWord = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            float w = advance(text[k]);
            if (line.width + w > maxWidth && k > line.begin)
                finish(k, k, true);
            line.width += w;
        }
        if (to > from) {
            hasWord = true;
            wordEnd = to;
        }
    };
    auto contentEnd = [&] { return hasWord ? wordEnd : line.begin; };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            finish(contentEnd(), i + 1, false);
            ++i;
            continue;
        }
        size_t spaceStart = i;
        float spaceWidth = 0.0f;
        while (i < text.size() && IsSpace(text[i])) spaceWidth += advance(text[i++]);
        size_t wordStart = i;
        float wordWidth = 0.0f;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != U'\n') wordWidth += advance(text[i++]);
        if (wordStart == i)
            continue;  // spaces before a line's end show nothing
        if (!hasWord) {
            if (wrapped) {
                line.begin = wordStart;  // spaces at a wrap belong to no line
            } else {
                line.width += spaceWidth;  // authored indentation stays
            }
        } else if (line.width + spaceWidth + wordWidth <= maxWidth) {
            line.width += spaceWidth;
        } else {
            finish(spaceStart, wordStart, true);
        }
        placeWord(wordStart, i);
    }
    finish(contentEnd(), text.size(), false);
    return lines;
}

}  // namespace engine
