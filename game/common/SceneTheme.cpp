/*
 * Maps a scene title to its colour theme by reading it as a StageName.
 */
#include "game/common/SceneTheme.h"

#include "game/common/StageName.h"

namespace game {

SceneTheme ThemeOfDay(int day) {
    // Tested from the highest day down, so day 6 fails the first test and is BLUE; days below 3
    // fall to GREEN.
    return day >= 7   ? SceneTheme::PINK
           : day >= 5 ? SceneTheme::BLUE
           : day >= 3 ? SceneTheme::YELLOW
                      : SceneTheme::GREEN;
}

SceneTheme ThemeOfScene(std::string_view sceneTitle) {
    const StageName name(sceneTitle);
    // Must come before the day lookup, since midnight titles have a day too.
    if (name.HasPrefix() && name.IsMidnight())
        return SceneTheme::MIDNIGHT;
    if (name.HasPrefix() && name.IsExtra())
        return SceneTheme::RQ_GREY;
    const std::optional<int> day = name.Day();
    return day ? ThemeOfDay(*day) : SceneTheme::GREEN;
}

SceneTheme ThemeOfStage(std::string_view stageTitle) {
    const SceneTheme theme = ThemeOfScene(stageTitle);
    return theme == SceneTheme::MIDNIGHT ? ThemeOfDay(StageName(stageTitle).Day().value_or(1)) : theme;
}

}  // namespace game
