#pragma once

#include <string_view>

namespace game {

// The colour theme of a scene, by its title: story days 1-2 green, 3-4 yellow, 5-6 blue, 7-8 pink,
// the extra stages grey, and any title outside the stage grammar ("Main Scene") green. Midnight
// scenes have a colour of their own for the loading cover.
enum class SceneTheme { GREEN, YELLOW, BLUE, PINK, RQ_GREY, MIDNIGHT };

SceneTheme ThemeOfScene(std::string_view sceneTitle);
// The theme of a story day.
SceneTheme ThemeOfDay(int day);
// The theme a puzzle stage scene wears: its scene's, except that a midnight question stage wears its
// day's (day 1 when the title names none).
SceneTheme ThemeOfStage(std::string_view stageTitle);

}  // namespace game
