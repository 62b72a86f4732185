#include "game/common/SceneTheme.h"

#include "game/common/StageName.h"

namespace game {

SceneTheme ThemeOfDay(int day) {
    return day >= 7   ? SceneTheme::PINK
           : day >= 5 ? SceneTheme::BLUE
           : day >= 3 ? SceneTheme::YELLOW
                      : SceneTheme::GREEN;
}

SceneTheme ThemeOfScene(std::string_view sceneTitle) {
    const StageName name(sceneTitle);
    if (!name.HasPrefix() || sceneTitle.size() <= StageName::KIND_INDEX)
        return SceneTheme::GREEN;
    if (name.IsMidnight())
        return SceneTheme::MIDNIGHT;
    if (name.IsExtra())
        return SceneTheme::RQ_GREY;
    // The sixth character read as a digit: anything below '3' (a '0', a letter sorting lower) is green.
    return ThemeOfDay(sceneTitle[StageName::KIND_INDEX] - '0');
}

SceneTheme ThemeOfStage(std::string_view stageTitle) {
    const SceneTheme theme = ThemeOfScene(stageTitle);
    return theme == SceneTheme::MIDNIGHT ? ThemeOfDay(StageName(stageTitle).Day().value_or(1)) : theme;
}

}  // namespace game
