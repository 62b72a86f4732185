/*
 * Reads script and hint files for the current language and checks them before they reach the
 * display. Both loaders go through Load, which builds the path, fetches the text asset and runs
 * the parser it is given. A parser reports bad content by throwing ContentTextError, and Load
 * turns that into an error line and an empty optional, so callers handle a missing file and a
 * malformed one alike.
 */
#include "game/stage/ScriptFile.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/common/ContentText.h"
#include "game/stage/ScriptManager.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {

using Parser = std::vector<std::string> (*)(std::string_view, const std::string&);

std::optional<std::vector<std::string>> Load(const std::string& fileName, Parser parse) {
    const std::string path = ScriptFilePath(fileName);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::LogError(ScriptManager::MISSING_SCRIPT_LOG + path);
        return std::nullopt;
    }
    try {
        // A ContentTextError stops here; an exception of another type passes on to the caller.
        return parse(asset->text, path);
    } catch (const ContentTextError& e) {
        engine::LogError(e.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> ParseScriptText(std::string_view text, const std::string& file) {
    std::vector<std::string> lines = ContentTextLines(text, file);
    int openedAt = 0;  // the line of the marker that opened the block still open, 0 when none is
    bool anyShown = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsEventMarkerLine(lines[i])) {
            anyShown = true;
        } else if (IsEventStartLine(lines[i])) {
            // A second start marker inside an open block keeps the first line number, so the error
            // names where the block began.
            if (openedAt == 0)
                openedAt = static_cast<int>(i + 1);
        } else {
            openedAt = 0;
        }
    }
    if (openedAt != 0)
        throw ContentTextError(
            file, openedAt, "an event block opens here and is never closed with " + ScriptManager::EVENT_END);
    // An empty list of lines ends here too, which is what makes the call to back() below valid.
    if (!anyShown)
        throw ContentTextError(file, 1, "the script holds only event markers, no line to show");
    if (IsEventMarkerLine(lines.back()))
        throw ContentTextError(file, static_cast<int>(lines.size()),
                               "a script ends with a line to show, not with a marker");
    return lines;
}

std::vector<std::string> ParseHintText(std::string_view text, const std::string& file) {
    std::vector<std::string> lines = ContentTextLines(text, file);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsEventMarkerLine(lines[i]))
            throw ContentTextError(file, static_cast<int>(i + 1),
                                   "a hint line is shown as it stands; an event marker cannot be a hint");
    }
    return lines;
}

std::string ScriptFilePath(const std::string& fileName) {
    return ScriptManager::SCRIPT_FILE_LOCATION + UITextManager::CurrentLanguage() + "\\" + fileName;
}

std::optional<std::vector<std::string>> LoadScriptFile(const std::string& fileName) {
    return Load(fileName, ParseScriptText);
}

std::optional<std::vector<std::string>> LoadHintFile(const std::string& fileName) {
    return Load(fileName, ParseHintText);
}

bool IsEventStartLine(std::string_view line) {
    // Only the beginning of the line is compared, so text after the marker is accepted and is not
    // shown.
    return line.starts_with(ScriptManager::EVENT_START);
}

bool IsEventMarkerLine(std::string_view line) {
    return IsEventStartLine(line) || line.starts_with(ScriptManager::EVENT_END);
}

}  // namespace game
