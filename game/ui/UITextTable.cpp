/*
 * Turns the lines of a content text into a map from key to text and answers lookups in it.
 * ParseUITextTable starts with an empty table that already carries its source, so that errors met
 * while ReadUITextEntries fills it can name it.
 */
#include "game/ui/UITextTable.h"

#include "engine/core/Log.h"

namespace game {

std::string UITextTable::TextOrEmpty(const std::string& key) const {
    auto it = texts.find(key);
    if (it != texts.end())
        return it->second;
    engine::LogError("KeyNotFoundException: Cannot find " + key + " in " + source);
    return "";
}

std::string UnescapeUIText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone backslash at the very end through unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void ReadUITextEntries(std::string_view text, UITextTable& table) {
    int line = 0;
    for (const std::string& entry : ContentTextLines(text, table.source)) {
        ++line;
        // Only the first space divides: "title New Game" gives the key "title" and the text "New
        // Game".
        const size_t space = entry.find(' ');
        if (space == std::string::npos) {
            throw ContentTextError(table.source, line,
                                   "an entry is a key, a space and a text (\"" + Excerpt(entry) + "\")");
        }
        const std::string key(entry.substr(0, space));
        // emplace does not overwrite, so at a repeated key the first text stays.
        if (!table.texts.emplace(key, UnescapeUIText(entry.substr(space + 1))).second)
            throw ContentTextError(table.source, line, "the key \"" + key + "\" is there twice");
    }
}

UITextTable ParseUITextTable(std::string_view text, const std::string& source) {
    UITextTable table{source, {}};
    ReadUITextEntries(text, table);
    return table;
}

}  // namespace game
