#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One line of a laid-out text: code points [begin, end) of the text, and its width.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

// Breaks text into lines no wider than maxWidth. Lines break at '\n' and at spaces, Korean as
// English; a word wider than a whole line breaks between its characters (Hangul syllables or
// letters) where it stops fitting. Spaces at a break belong to no line.
std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t)>& advance);

}  // namespace engine
