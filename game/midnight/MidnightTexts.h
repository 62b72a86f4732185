#pragma once

#include <cstddef>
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

// The record prefix that makes a phrase or group notify the event script as a trigger.
inline constexpr const char* MIDNIGHT_TRIGGER = "[TRIGGER]";

// Furthest a phrase or word may be placed from the screen's centre, in screen fractions: its centre
// stays on the screen. Further out a panel can never be grabbed, and a phrase is barely seen.
inline constexpr float MAX_TEXT_POSITION = 0.5f;
// Latest a phrase may appear, in seconds: longer than any interlude, short of a scene that seems stuck.
inline constexpr float MAX_START_TIME = 300.0f;

// Every line is a record (the content text rule of ContentTextLines). A line that does not read
// throws ContentTextError naming the file, the line and the value: a missing field, a number that
// does not parse, is not finite or lies outside the limits above. A word line of more than
// `maxWords` entries (the words of the scene's largest shelf) is refused too.
std::vector<ZoomInTextInfo> ParseZoomInText(const std::string& text, const std::string& file);
std::vector<InteractableTextGroup> ParseInteractableText(const std::string& text, const std::string& file,
                                                         size_t maxWords);

// "Scripts/<language>/<name>" with the stored language, "ENG" when none is stored.
std::string MidnightTextPath(const std::string& fileName);
// Loads and parses; a missing resource is a ContentTextError naming its path.
std::vector<ZoomInTextInfo> LoadZoomInTextFile(const std::string& fileName);
std::vector<InteractableTextGroup> LoadInteractableTextFile(const std::string& fileName, size_t maxWords);

}  // namespace game
