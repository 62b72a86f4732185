/*
 * Turns the raw text of one language file into a map from key to display text, one line at a time,
 * unescaping each text as it is stored. The table stays local until the last line has been read,
 * so a format error part way gives the caller no half-filled map.
 */
#include "game/ui/UITextTable.h"

namespace game {

std::string UnescapeUIText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Pairs are matched left to right and a doubled backslash is no escape: two backslashes
        // and an n give one backslash and a line feed. A backslash ending the text is copied as it
        // is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

UITextTable ParseUITextTable(const std::string& text, const std::string& source) {
    UITextTable table;
    size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t space = entry.find(' ');
        if (space == std::string::npos) {
            throw UITextTableError("Wrong format: " + source + " line " + std::to_string(line) +
                                   ": an entry is a key, a space and a text (\"" + entry + "\")");
        }
        const std::string key = entry.substr(0, space);
        // emplace never overwrites, so a false second means the key was already there. A key
        // followed by just a space is valid and stores an empty text.
        if (!table.emplace(key, UnescapeUIText(entry.substr(space + 1))).second) {
            throw UITextTableError("Wrong format: " + source + " line " + std::to_string(line) +
                                   ": the key \"" + key + "\" is there twice");
        }
        start = end + 1;
    }
    return table;
}

}  // namespace game
