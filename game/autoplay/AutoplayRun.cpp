#include "game/autoplay/AutoplayRun.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/autoplay/MidnightAutoplay.h"
#include "game/autoplay/QuestionAutoplay.h"
#include "game/autoplay/SceneAutoplay.h"
#include "game/autoplay/StageAutoplay.h"
#include "game/common/Preferences.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/StageSelectionPanel.h"
#include "game/menu/StageStatus.h"
#include "game/stage/StageManager.h"

namespace game {

namespace {

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

[[noreturn]] void Fail(const std::string& step, const std::string& reason) {
    throw std::runtime_error("step \"" + step + "\": " + reason);
}

std::string Active() {
    return engine::SceneManager::ActiveSceneName();
}

// Plays the loaded scene as `play` does, naming it as the step when it fails.
template <typename Play>
std::string PlayStep(Play&& play) {
    const std::string scene = Active();
    try {
        return play();
    } catch (const std::exception& e) {
        Fail(scene, e.what());
    }
}

// Scene after scene by their next buttons, from the one just started back to the main menu. A scene
// that comes round again would go on for ever: the content's successors run in a circle.
void PlayOnToTheMenu(SceneAutoplay& scenes) {
    std::set<std::string> played;
    while (Active() != StageManager::MAIN_SCENE_NAME) {
        if (!played.insert(Active()).second)
            Fail(Active(), "the scene came round again: the successors run in a circle");
        PlayStep([&] { return scenes.PlayToNext(); });
    }
}

StageSelectionList& ListOf(PlayPanel& play, int content) {
    const auto at = static_cast<size_t>(content);
    if (at >= play.stageSelListList.size() || !play.stageSelListList[at])
        Fail(content == ContentSelectionButton::STORY ? "the story" : "the extra content",
             "the play panel has no such list");
    return *play.stageSelListList[at];
}

// The record name of the list's first entry: day 1's first stage, or the extra content's A01.
std::string FirstEntry(const StageSelectionList& list) {
    if (list.stageSelectionPanelList.empty() || !list.stageSelectionPanelList.front() ||
        list.stageSelectionPanelList.front()->stageList.empty() ||
        !list.stageSelectionPanelList.front()->stageList.front())
        Fail("the day", "the list has no first entry");
    return list.stageSelectionPanelList.front()->stageList.front()->stageName;
}

// From the play panel: the content's first entry, and every scene after it back to the menu; then
// the content's list, seen again from the play panel, must show every stage cleared and the content's
// flag be stored. Returns the play panel opened again.
PlayPanel& PlayContent(MenuAutoplay& menu, SceneAutoplay& scenes, PlayPanel& play, int content,
                       const IntPreference& flag) {
    StageSelectionList& list = menu.OpenContent(play, content);
    menu.OpenEntry(list, FirstEntry(list));
    PlayOnToTheMenu(scenes);
    menu.WaitForMainMenu();
    const std::string step =
        content == ContentSelectionButton::STORY ? "the story cleared" : "the extra content cleared";
    PlayPanel& again = menu.OpenPlayPanel();
    const StageSelectionList& shown = ListOf(again, content);
    int page = 0;
    if (const StageStatus* left = FirstUnlocked(shown, page))
        Fail(step, "the list still shows " + left->stageName + " open on day " + std::to_string(page + 1));
    if (!AllCleared(shown))
        Fail(step, "the list shows a stage locked");
    if (flag.Get() != 1)
        Fail(step, std::string("\"") + flag.key + "\" is not 1");
    Say(step);
    return again;
}

// From the menu, the first stage left to clear; a day's first entry opens its midnight scene (or the
// question stage), played on into the day's first stage, which goes home by its goal panel.
void PlayFirstOpenStage(MenuAutoplay& menu, SceneAutoplay& scenes) {
    if (menu.OpenFirstUnlockedStage().empty())
        return;
    while (Active() != StageManager::MAIN_SCENE_NAME) {
        const bool leadsOn = IsMidnightScene() || IsQuestionStage();
        PlayStep([&] { return leadsOn ? scenes.PlayToNext() : scenes.PlayToHome(); });
    }
    menu.WaitForMainMenu();
}

}  // namespace

int RunAutoplay(engine::Engine& engine, const AutoplayRun& run) {
    try {
        SceneAutoplay scenes(engine, run.contentRoot, run.frameBudget, run.skip);
        AutoplayFinger menuFinger(
            engine, run.frameBudget < 0 ? StageAutoplay::DEFAULT_FRAME_BUDGET : run.frameBudget);
        if (Active() != StageManager::MAIN_SCENE_NAME) {
            scenes.PlayToNext();
        } else if (run.story) {
            MenuAutoplay menu(menuFinger);
            PlayPanel& extra = PlayContent(menu, scenes, menu.OpenPlayPanel(), ContentSelectionButton::STORY,
                                           prefs::IS_KAV_ALL_CLEARED);
            PlayContent(menu, scenes, extra, ContentSelectionButton::EXTRA, prefs::IS_RQ_ALL_CLEARED);
        } else {
            MenuAutoplay menu(menuFinger);
            PlayFirstOpenStage(menu, scenes);
        }
        // As a player who lets the game save before quitting: the clears reach the cloud saved game.
        WaitForCloudSave(menuFinger);
        return 0;
    } catch (const std::exception& e) {
        Say(std::string("failed: ") + e.what());
        return 1;
    }
}

}  // namespace game
