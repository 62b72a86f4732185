#pragma once

#include <string_view>

namespace game {

// The colour theme of a scene, by its title: story days 1-2 green, 3-4 yellow, 5-6 blue, 7-8 pink,
// the extra stages grey, and any title outside the stage grammar ("Main Scene") green. Midnight
// scenes have a colour of their own for the loading cover.
enum class SceneTheme { GREEN, YELLOW, BLUE, PINK, RQ_GREY, MIDNIGHT };

SceneTheme ThemeOfScene(std::string_view sceneTitle);
// The theme of a story day, which a midnight scene that is a puzzle stage (a question stage) wears.
SceneTheme ThemeOfDay(int day);

}  // namespace game
