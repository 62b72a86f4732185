#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Script and hint files: "Scripts\<language>\<name>", read line by line by the content text rule
// (ContentTextLines: split at line feeds only, one final line feed ends the last line).

// A script's lines. A script that could not be shown to its end throws ContentTextError naming
// `file` and the line: an event block opened and never closed, nothing but markers, or a marker as
// the last line (the stage waits for the last line to be shown).
std::vector<std::string> ParseScriptText(std::string_view text, const std::string& file);
// A hint file's lines, one hint each. A marker line throws ContentTextError: a hint shows its line
// as a one-line script, which a marker would end before anything is shown.
std::vector<std::string> ParseHintText(std::string_view text, const std::string& file);

// "Scripts\" + the stored language ("ENG" when none) + "\" + name.
std::string ScriptFilePath(const std::string& fileName);

// The lines of a script or hint file in the current language; none, with an error line naming the
// file, when it is absent or does not read.
std::optional<std::vector<std::string>> LoadScriptFile(const std::string& fileName);
std::optional<std::vector<std::string>> LoadHintFile(const std::string& fileName);

// A line that opens or closes an event block: never shown.
bool IsEventStartLine(std::string_view line);
bool IsEventMarkerLine(std::string_view line);

}  // namespace game
