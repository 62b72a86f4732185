#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// What every stage scene carries whatever its design says.

// The object "Color Manager" with the colour theme of the stage's day (days 1-2 green, 3-4 yellow,
// 5-6 blue, 7-8 pink, the extra stages grey; a midnight question stage the theme of its day), its
// colours those of the same theme in the loading cover `loadingCanvas` ("prefabs/Scene Loading
// Canvas", under "Themes"), so the cover and the stage it leads to agree. Throws std::runtime_error
// when the cover has no such theme.
nlohmann::ordered_json ThemeObject(const std::string& stage, const nlohmann::ordered_json& loadingCanvas);

// Throws std::runtime_error naming the object of the first sound source that sends its sound past
// the mixer (no "outputMixer" or no "outputGroup"): the volume settings would not reach it.
void CheckSoundRouting(const nlohmann::ordered_json& objects);

}  // namespace tools
