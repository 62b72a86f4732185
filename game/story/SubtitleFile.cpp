/*
 * Splits subtitle text into lines and rejects a marker that another marker follows directly.
 */
#include "game/story/SubtitleFile.h"

#include "game/common/ContentText.h"

namespace game {

bool IsSubtitleMarker(std::string_view line) {
    return line.find(SUBTITLE_NORMAL_MARKER) != std::string_view::npos ||
           line.find(SUBTITLE_ITALIC_MARKER) != std::string_view::npos;
}

std::vector<std::string> ParseSubtitleLines(const std::string& text, const std::string& file) {
    std::vector<std::string> lines = ContentTextLines(text, file);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsSubtitleMarker(lines[i]))
            continue;
        const ContentTextLine at{file, static_cast<int>(i + 2)};
        if (i + 1 < lines.size() && IsSubtitleMarker(lines[i + 1]))
            at.Fail(lines[i + 1], "a second style marker in a row: one marker stands before each styled run");
    }
    return lines;
}

}  // namespace game
