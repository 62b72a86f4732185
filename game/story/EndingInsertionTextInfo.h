#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace game {

// One phrase over a cut-scene: when it appears (seconds after its insertion object is switched
// on), where (fractions of the screen from the canvas centre) and how much larger than its template.
struct EndingInsertionTextInfo {
    std::string Text;
    float StartTime = 0.0f;
    engine::Vector2 Position;
    float SizeMultiplier = 1.0f;

    EndingInsertionTextInfo() = default;
    EndingInsertionTextInfo(float startTime, float x, float y, std::string text, float multiplier)
        : Text(std::move(text)), StartTime(startTime), Position{x, y}, SizeMultiplier(multiplier) {}
};

// The limits a line's numbers must keep: a phrase starts within the longest cut-scene, its centre
// stays on the screen, and its size stays between a tenth and ten times its template's.
inline constexpr float INSERTION_MAX_START_TIME = 600.0f;
inline constexpr float INSERTION_MAX_OFFSET = 0.5f;
inline constexpr float INSERTION_MIN_MULTIPLIER = 0.1f;
inline constexpr float INSERTION_MAX_MULTIPLIER = 10.0f;

// "start/x/y/text/multiplier" a line, every line a phrase (the content text rule: no blank line, at
// most one line feed after the last). Errors name `file` and the line (ContentTextError).
std::vector<EndingInsertionTextInfo> ParseEndingInsertionText(const std::string& text,
                                                              const std::string& file);

}  // namespace game
