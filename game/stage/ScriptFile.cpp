/*
 * Turns a script's name into its lines for the current language and recognises the lines that mark
 * events. ReadScriptFile joins the path, loads the text and splits it.
 */
#include "game/stage/ScriptFile.h"

#include "engine/resources/Resources.h"
#include "game/stage/ScriptManager.h"
#include "game/ui/UITextManager.h"

namespace game {

// For "ab\nc" the first feed is at 2, giving "ab"; start becomes 3, no feed is left, and "c" ends
// the list. Empty text gives one empty line, so the result is never empty.
std::vector<std::string> SplitScriptLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ScriptFilePath(const std::string& fileName) {
    return ScriptManager::SCRIPT_FILE_LOCATION + UITextManager::CurrentLanguage() + "\\" + fileName;
}

std::optional<std::vector<std::string>> ReadScriptFile(const std::string& fileName) {
    auto asset = engine::Resources::Load<engine::TextAsset>(ScriptFilePath(fileName));
    if (!asset)
        return std::nullopt;
    return SplitScriptLines(asset->text);
}

// Only the beginning is compared, so a marker followed by a carriage return still counts.
bool IsEventStartLine(std::string_view line) {
    return line.starts_with(ScriptManager::EVENT_START);
}

bool IsEventMarkerLine(std::string_view line) {
    return IsEventStartLine(line) || line.starts_with(ScriptManager::EVENT_END);
}

}  // namespace game
