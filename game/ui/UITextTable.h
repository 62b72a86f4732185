#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/common/ContentText.h"

namespace game {

// One text table of a language: the UI texts of a scene, the achievements' texts or the notices.
struct UITextTable {
    std::string source;  // where it was read from, named by its messages
    std::map<std::string, std::string> texts;

    // The text for `key`, or "" with the error line "KeyNotFoundException: Cannot find <key> in
    // <source>": a text the player would find empty.
    std::string TextOrEmpty(const std::string& key) const;
};

// A table text with every backslash-n turned into a line feed.
std::string UnescapeUIText(const std::string& text);

// Reads the entries of `text` into `table`, one a line (the content text rule of ContentTextLines),
// the key before the first space and the text after it, where backslash-n stands for a line break.
// An entry without a space, a key met twice or a line that is not UTF-8 throws ContentTextError
// naming `table.source` and the line; the entries read before it stay in `table`.
void ReadUITextEntries(std::string_view text, UITextTable& table);

// A whole table read from `source`; a bad entry throws (see ReadUITextEntries) and returns nothing,
// so a caller changes nothing.
UITextTable ParseUITextTable(std::string_view text, const std::string& source);

}  // namespace game
