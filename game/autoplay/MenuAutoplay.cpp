#include "game/autoplay/MenuAutoplay.h"

#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/StagePoints.h"
#include "game/common/SceneObjects.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/DaySelectionButton.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/StageSelectionPanel.h"
#include "game/menu/StageStatus.h"
#include "game/stage/StageManager.h"

namespace game {

namespace {
constexpr int STEP_FRAMES = 600;  // ten seconds at 60 frames per second for any one step

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

template <typename T>
T* Shown(const char* name) {
    T* c = FindOn<T>(name);
    return c && c->gameObject()->activeInHierarchy() ? c : nullptr;
}

// Declines a sign-in the services ask for at the menu's start, as the stage flow does.
bool DeclineSignIn(AutoplayFinger& finger) {
    engine::GameObject* go = engine::GameObject::Find("Refuse Button");
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable())
        return false;
    Say("decline the sign-in");
    finger.Tap(ScreenPointOfRectCentre(*go->transform()));
    return true;
}

StageStatus* FirstUnlocked(const StageSelectionList& list, int& page) {
    for (size_t p = 0; p < list.stageSelectionPanelList.size(); ++p) {
        if (!list.stageSelectionPanelList[p])
            continue;
        for (StageStatus* entry : list.stageSelectionPanelList[p]->stageList) {
            if (entry && entry->curStatus == StageCompletionStatus::UNLOCKED) {
                page = static_cast<int>(p);
                return entry;
            }
        }
    }
    return nullptr;
}
}  // namespace

void MenuAutoplay::Step(const std::string& step, const std::string& reason) {
    throw std::runtime_error("step \"" + step + "\": " + reason);
}

namespace {
// Steps until `ready` holds, declining sign-ins on the way; false when the step's frames run out.
bool StepUntil(AutoplayFinger& finger, const std::function<bool()>& ready) {
    for (int i = 0; i < STEP_FRAMES; ++i) {
        if (ready())
            return true;
        if (!DeclineSignIn(finger))
            finger.Step();
    }
    return ready();
}
}  // namespace

std::string MenuAutoplay::OpenFirstUnlockedStage() {
    if (engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME)
        Step("start at the main menu",
             "the first scene is \"" + engine::SceneManager::ActiveSceneName() + "\"");
    auto play = [] {
        auto* b = Shown<MainPanelButton>("Play Button");
        return b && b->isInteractive ? b : nullptr;
    };
    if (!StepUntil(finger_, [&] { return play() != nullptr; }))
        Step("play", "the main panel's play button never became usable");
    Say("press play");
    finger_.Tap(ScreenPointOfRectCentre(*play()->transform()));

    auto story = [] {
        auto* b = Shown<ContentSelectionButton>("Story Button");
        return b && b->isInteractive ? b : nullptr;
    };
    if (!StepUntil(finger_, [&] { return story() != nullptr; }))
        Step("the story", "the play panel's story button never became usable");
    Say("choose the story");
    finger_.Tap(ScreenPointOfRectCentre(*story()->transform()));

    auto list = [] { return Shown<StageSelectionList>("Story List"); };
    if (!StepUntil(finger_, [&] { return list() != nullptr; }))
        Step("the day", "the story's stage list never showed");
    int page = 0;
    StageStatus* entry = FirstUnlocked(*list(), page);
    if (!entry)
        Step("the day", "no story stage is unlocked");
    if (list()->curDay != page) {
        DaySelectionButton* day = list()->daySelButtonList[static_cast<size_t>(page)];
        Say("choose day " + std::to_string(page + 1));
        finger_.Tap(ScreenPointOfRectCentre(*day->transform()));
    }
    if (!StepUntil(finger_, [&] { return entry->gameObject()->activeInHierarchy() && entry->interactable; }))
        Step("the entry", entry->stageName + " never showed on day " + std::to_string(page + 1));
    const std::string target = entry->targetStageName;
    Say("open " + entry->stageName);
    finger_.Tap(ScreenPointOfRectCentre(*entry->transform()));
    if (!StepUntil(finger_,
                   [&] { return engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME; }))
        Step("the entry", "the tap on " + entry->stageName + " loaded no scene");
    finger_.Step();
    if (engine::SceneManager::ActiveSceneName() != target)
        Step("the entry",
             "the tap loaded \"" + engine::SceneManager::ActiveSceneName() + "\", not \"" + target + "\"");
    Say("stage " + target + " started");
    return target;
}

void MenuAutoplay::WaitForMainMenu() {
    if (engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME)
        Step("home",
             "the goal panel's home button led to \"" + engine::SceneManager::ActiveSceneName() + "\"");
    if (!StepUntil(finger_, [] {
            auto* b = Shown<MainPanelButton>("Play Button");
            return b && b->isInteractive;
        }))
        Step("home", "the main panel never came back");
    Say("back at the main menu");
}

}  // namespace game
