#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace game {

// One phrase of the opening phase: when it appears, where (fractions of the screen from the
// canvas centre) and whether the scene's event script hears of it as a "[TRIGGER]".
struct ZoomInTextInfo {
    std::string Text;
    float StartTime = 0.0f;
    engine::Vector2 Position;
    bool Trigger = false;
};

// One word of a group: its place in the entry line (the answer's alphabet) and where it appears.
struct InteractableTextInfo {
    int Index = 0;
    engine::Vector2 Position;
    std::string Text;
};

// A word group: its words by declared slot (the order they appear in) and the accepted orders.
struct InteractableTextGroup {
    std::vector<InteractableTextInfo> textInfoArr;
    std::vector<std::vector<int>> indexArrList;
    bool Trigger = false;

    // An accepted order matches only an answer of its own length, element by element.
    bool CheckAllCorrect(const std::vector<int>& answerArr) const;
};

// A midnight text file that cannot be read: names the file, the 1-based line and the value.
class MidnightTextError : public std::runtime_error {
public:
    MidnightTextError(const std::string& file, int line, const std::string& value, const std::string& detail);
    int line;
};

// The record prefix that makes a phrase or group notify the event script as a trigger.
inline constexpr const char* MIDNIGHT_TRIGGER = "[TRIGGER]";

// Lines are split at every line feed only; every piece is a record, the last one included.
std::vector<ZoomInTextInfo> ParseZoomInText(const std::string& text, const std::string& file);
std::vector<InteractableTextGroup> ParseInteractableText(const std::string& text, const std::string& file);

// "Scripts/<language>/<name>" with the stored language, "ENG" when none is stored.
std::string MidnightTextPath(const std::string& fileName);
// Loads and parses; a missing resource is an error naming its path.
std::vector<ZoomInTextInfo> LoadZoomInTextFile(const std::string& fileName);
std::vector<InteractableTextGroup> LoadInteractableTextFile(const std::string& fileName);

}  // namespace game
