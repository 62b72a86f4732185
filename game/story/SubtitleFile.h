#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view SUBTITLE_NORMAL_MARKER = "[normal]";
inline constexpr std::string_view SUBTITLE_ITALIC_MARKER = "[italic]";

// A line that sets the style of the subtitles after it: never shown.
bool IsSubtitleMarker(std::string_view line);

// The lines of a subtitle file, markers included. A marker stands before the subtitles it styles:
// two in a row are an error naming `file` and the second one's line.
std::vector<std::string> ParseSubtitleLines(const std::string& text, const std::string& file);

}  // namespace game
