#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Script and hint files: "Scripts\<language>\<name>", split at every line feed and nothing else, so a
// final line feed gives an empty last line and a carriage return stays part of its line.
std::vector<std::string> SplitScriptLines(std::string_view text);

// "Scripts\" + the stored language ("ENG" when none) + "\" + name.
std::string ScriptFilePath(const std::string& fileName);

// The lines of a script file in the current language; none when the file is absent.
std::optional<std::vector<std::string>> ReadScriptFile(const std::string& fileName);

// A line that opens or closes an event block: never shown.
bool IsEventStartLine(std::string_view line);
bool IsEventMarkerLine(std::string_view line);

}  // namespace game
