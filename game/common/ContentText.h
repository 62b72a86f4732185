#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A content text file that does not read: "<file>:<line>: <problem>", or "<file>: <problem>" when
// the problem is the file as a whole (line 0).
class ContentTextError : public std::runtime_error {
public:
    ContentTextError(const std::string& file, int line, const std::string& problem);
    std::string file;
    int line;
};

// The one line rule of the content's text files: split at every line feed and nothing else, so a
// carriage return stays part of its line, and one final line feed ends the last line instead of
// starting an empty one, as most editors save a file.
std::vector<std::string_view> SplitContentLines(std::string_view text);

// The lines of a text file the player reads (tables, scripts, hints, midnight, question and story
// files), by that rule. A byte-order mark at the start, or bytes that are not UTF-8, throw
// ContentTextError naming the line and how it begins: neither can be shown, nor matched as a key.
std::vector<std::string> ContentTextLines(std::string_view text, const std::string& file);

// The fields of a line between separators; a line without one is one field.
std::vector<std::string_view> SplitFields(std::string_view line, char separator);

// Where a value sits while a file is read, for errors that name it.
struct ContentTextLine {
    const std::string& file;
    int line;
    // Throws ContentTextError "<file>:<line>: "<value>": <detail>".
    [[noreturn]] void Fail(std::string_view value, const std::string& detail) const;
};

// A decimal number with "." and no exponent, from `min` to `max`; anything else (a word, infinity,
// not-a-number, a value out of the range) fails naming the value and `what`.
float ContentNumber(std::string_view field, const ContentTextLine& at, const char* what, float min,
                    float max);

// A line for a message: its first bytes, cut at a character boundary, "..." when cut.
std::string Excerpt(std::string_view line);

}  // namespace game
