#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A story text file (ending insertions, e-mails, subtitles) that cannot be used: names the file,
// the 1-based line and the value.
class StoryTextError : public std::runtime_error {
public:
    StoryTextError(const std::string& file, int line, std::string_view value, const std::string& detail);
    int line;
};

// Where a value sits while a file is read.
struct StoryTextLine {
    const std::string& file;
    int line;
    [[noreturn]] void Fail(std::string_view value, const std::string& detail) const;
};

// The file's lines, split at every line feed (the last piece is a line too); every line must be
// UTF-8, as the texts are drawn from it.
std::vector<std::string> StoryTextLines(std::string_view text, const std::string& file);

// A decimal number with "." in [min, max]; anything else (a word, infinity, not-a-number, a value
// outside the range) fails naming the field.
float StoryNumber(std::string_view field, const StoryTextLine& at, const char* what, float min, float max);

// The text of "Scripts\<stored language>\<name>"; a missing file is an error naming its path.
// `path` receives the path read.
std::string ReadStoryText(const std::string& fileName, std::string& path);

}  // namespace game
