#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace game {

// A UI text table that does not read: names the file, the line and the entry.
class UITextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using UITextTable = std::map<std::string, std::string>;

// A table text with every backslash-n turned into a line feed.
std::string UnescapeUIText(const std::string& text);

// One entry a line (split at line feeds only; carriage returns stay in the text), the key before the
// first space and the text after it, where backslash-n stands for a line break. An entry without a
// space or a key met twice throws UITextTableError naming `source` and the line; nothing is returned
// then, so a caller changes nothing.
UITextTable ParseUITextTable(const std::string& text, const std::string& source);

}  // namespace game
