/*
 * Carries a stage through what surrounds its puzzle: the opening, scripts, guide pages, goal panel
 * and cloud save. Small helpers look up objects in the live scene, tap at most one thing and tell
 * by their result whether they did. The reading and leaving loops try those helpers in order and
 * step a bare frame only when none acted. The waits have no time limit of their own: the finger's
 * frame budget ends one that would not finish, by throwing.
 */
#include "game/autoplay/AutoplayStageFlow.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/StagePoints.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/progress/GPGSManager.h"
#include "game/stage/ScriptManager.h"
#include "game/stage/StageManager.h"

namespace game {

namespace {

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

// An active button that takes clicks, or null.
engine::Button* LiveButton(const char* name) {
    engine::Button* button = FindOn<engine::Button>(name);
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

bool TapScript(AutoplayFinger& finger) {
    engine::GameObject* overlay = engine::GameObject::Find(SCRIPT_OVERLAY_PANEL);
    engine::GameObject* panel = engine::GameObject::Find(SCRIPT_PANEL);
    // Both objects are needed: without the overlay no script counts as waiting, and the panel
    // gives the place to tap.
    if (!overlay || !panel)
        return false;
    finger.Tap(ScreenPointOfRectCentre(*panel->transform()));
    return true;
}

bool PressButton(AutoplayFinger& finger, const char* name, const std::string& what) {
    engine::Button* button = LiveButton(name);
    if (!button)
        return false;
    Say(what);
    finger.Tap(ScreenPointOfRectCentre(*button->transform()));
    return true;
}

bool DeclineSignIn(AutoplayFinger& finger) {
    return PressButton(finger, "Refuse Button", "decline the sign-in");
}

void WaitForStageToShow(AutoplayFinger& finger) {
    finger.Step(2);  // the scene loads and starts
    // Only a scene with the e-mail but no manager yet needs the long wait; with neither, waiting
    // for the manager could use up the budget.
    if (engine::GameObject::Find("Game Manager") || !engine::GameObject::Find("Email Event"))
        return;
    while (!engine::GameObject::Find("Game Manager")) finger.Step();
    finger.Step(2);  // its objects start
    Say("the stage showed after its opening");
}

void ReadUntilPlayable(AutoplayFinger& finger, ScreenTouch& touch) {
    int taps = 0;
    // Enabled touch is not enough while the overlay is still found. Each action leads back to this
    // test, so nothing is tapped once the stage is ready.
    while (!touch.isTouchEnabled || engine::GameObject::Find(SCRIPT_OVERLAY_PANEL)) {
        if (DeclineSignIn(finger))
            continue;
        if (TapScript(finger))
            ++taps;
        else if (!PressButton(finger, "GUIDE_NEXT_BTN", "turn the guide's page") &&
                 !PressButton(finger, "GUIDE_DONE_BTN", "close the guide"))
            finger.Step();
    }
    Say("read the script with " + std::to_string(taps) + " taps");
}

namespace {
// The goal panel's button of that name, when it takes clicks.
engine::Button* LiveGoalPanelButton(const StageManager& stage, const char* buttonName) {
    if (!stage.goalCanvas)
        return nullptr;
    for (engine::Button* button : stage.goalCanvas->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name == buttonName && button->IsInteractable())
            return button;
    return nullptr;
}

std::string LeaveByGoalPanel(AutoplayFinger& finger, const StageManager& stage, const char* buttonName,
                             const std::string& next, const std::string& what) {
    // Checked before the wait, so a missing successor fails at once. `next` serves this check
    // alone; the name returned is that of the scene that really started.
    if (engine::BuildSettings::IndexOf(next) < 0)
        throw std::runtime_error("the next scene \"" + next + "\" is not in the build");
    while (!LiveGoalPanelButton(stage, buttonName) || engine::GameObject::Find("Sign In Dialog(Clone)")) {
        if (!DeclineSignIn(finger) && !TapScript(finger))
            finger.Step();
    }
    // Noted before the tap, because the frames the tap runs may already change the scene.
    const std::string from = engine::SceneManager::ActiveSceneName();
    Say(what);
    // Looked up again, yet not null: the loop ended with the button live and no frame has run
    // since. The stage belongs to the scene being left, so it is not read after this tap.
    finger.Tap(ScreenPointOfRectCentre(*LiveGoalPanelButton(stage, buttonName)->transform()));
    while (engine::SceneManager::ActiveSceneName() == from) finger.Step();
    finger.Step();  // the next scene's first frame
    Say("next scene " + engine::SceneManager::ActiveSceneName() + " started");
    return engine::SceneManager::ActiveSceneName();
}

StageManager& StageWithGoalPanel() {
    StageManager* stage = FindOn<StageManager>(GAME_MANAGER);
    if (!stage || !stage->goalCanvas)
        throw std::runtime_error("the stage has no goal panel to leave by");
    return *stage;
}
}  // namespace

std::string PressNextWhenShown(AutoplayFinger& finger) {
    const StageManager& stage = StageWithGoalPanel();
    // An empty successor leads to the main menu: the build check is then made for MAIN_SCENE_NAME.
    const std::string next =
        stage.nextStageName.empty() ? StageManager::MAIN_SCENE_NAME : stage.nextStageName;
    return LeaveByGoalPanel(finger, stage, "Next Scene Button", next, "press the goal panel's next button");
}

std::string PressHomeWhenShown(AutoplayFinger& finger) {
    return LeaveByGoalPanel(finger, StageWithGoalPanel(), "Home Button", StageManager::MAIN_SCENE_NAME,
                            "press the goal panel's home button");
}

void WaitForCloudSave(AutoplayFinger& finger) {
    // The instance is fetched anew for each test. Having none counts as nothing running, so the
    // wait then returns at once and logs nothing.
    auto running = [] {
        GPGSManager* gpgs = GPGSManager::Instance;
        return gpgs && gpgs->SyncRunning();
    };
    if (!running())
        return;
    while (running()) finger.Step();
    engine::Log("Autoplay: the cloud synchronisation ended");
}

}  // namespace game
