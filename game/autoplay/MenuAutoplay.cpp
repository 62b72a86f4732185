/*
 * Drives the main menu by taps, one screen after another: play button, content, day, entry. The
 * usual pattern is to wait with StepUntil until the target takes taps, tap its centre, then wait
 * for what the tap should bring. The searches over a stage list read the entries' status directly,
 * so a stage can be chosen before its list has been opened. A wait that runs out is thrown as a
 * failure naming the step; the finger's own frame budget applies besides.
 */
#include "game/autoplay/MenuAutoplay.h"

#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/AutoplayStageFlow.h"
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

[[noreturn]] void Fail(const std::string& step, const std::string& reason) {
    throw std::runtime_error("step \"" + step + "\": " + reason);
}

// Null is allowed and counts as not shown, so a failed lookup can be passed straight in.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// The dialogs the menu puts up by itself: a sign-in is declined, the rate invitation put off.
bool DismissDialog(AutoplayFinger& finger) {
    // At most one dialog is answered in a call: the second is tried only when the first was not
    // there to decline.
    return DeclineSignIn(finger) || PressButton(finger, "Later Button", "put off the rate invitation");
}

// Steps until `ready` holds, dismissing dialogs first, so that no tap meant for the menu lands on
// one; false when the step's frames run out.
bool StepUntil(AutoplayFinger& finger, const std::function<bool()>& ready) {
    // A round that dismisses a dialog counts towards the limit but does not ask `ready`, so inside
    // the loop the condition is accepted only when no dialog was left to answer.
    for (int i = 0; i < STEP_FRAMES; ++i) {
        if (DismissDialog(finger))
            continue;
        if (ready())
            return true;
        finger.Step();
    }
    // The last round may have ended with a step, so the outcome of that frame is still looked at.
    return ready();
}

MainPanelButton* PlayButton() {
    auto* b = FindOn<MainPanelButton>("Play Button");
    return Shown(b) && b->isInteractive ? b : nullptr;
}

const char* ContentName(int content) {
    return content == ContentSelectionButton::STORY ? "the story" : "the extra content";
}

// Visits each entry with its page until `pick` answers true; that entry, or null.
StageStatus* FindEntry(const StageSelectionList& list, int& page,
                       const std::function<bool(const StageStatus&)>& pick) {
    // Null pages and entries are skipped. `page` counts from 0 and is written only on a match, so
    // it means nothing new when the result is null.
    for (size_t p = 0; p < list.stageSelectionPanelList.size(); ++p) {
        if (!list.stageSelectionPanelList[p])
            continue;
        for (StageStatus* entry : list.stageSelectionPanelList[p]->stageList) {
            if (entry && pick(*entry)) {
                page = static_cast<int>(p);
                return entry;
            }
        }
    }
    return nullptr;
}
}  // namespace

StageStatus* FirstUnlocked(const StageSelectionList& list, int& page) {
    return FindEntry(list, page,
                     [](const StageStatus& e) { return e.curStatus == StageCompletionStatus::UNLOCKED; });
}

StageStatus* EntryNamed(const StageSelectionList& list, const std::string& stageName, int& page) {
    return FindEntry(list, page, [&](const StageStatus& e) { return e.stageName == stageName; });
}

bool AllCleared(const StageSelectionList& list) {
    int page = 0;
    // Searches for a counterexample, an entry that is not COMPLETED; a list without entries
    // therefore counts as cleared.
    return !FindEntry(list, page,
                      [](const StageStatus& e) { return e.curStatus != StageCompletionStatus::COMPLETED; });
}

PlayPanel& MenuAutoplay::OpenPlayPanel() {
    if (engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME)
        Fail("start at the main menu", "the scene is \"" + engine::SceneManager::ActiveSceneName() + "\"");
    if (!StepUntil(finger_, [] { return PlayButton() != nullptr; }))
        Fail("play", "the main panel's play button never became usable");
    Say("press play");
    finger_.Tap(ScreenPointOfRectCentre(*PlayButton()->transform()));
    auto* play = FindOn<PlayPanel>("Play Panel");
    // The panel may not be found right after the tap, so the lookup is repeated until it succeeds.
    // Only the first content button is waited for; OpenContent waits for the one it taps.
    auto story = [&] {
        if (!play)
            play = FindOn<PlayPanel>("Play Panel");
        if (!Shown(play) || play->contentSelButtonList.empty())
            return false;
        const ContentSelectionButton* b = play->contentSelButtonList.front();
        return Shown(b) && b->isInteractive;
    };
    if (!StepUntil(finger_, story))
        Fail("play", "the play panel's content buttons never became usable");
    return *play;
}

StageSelectionList& MenuAutoplay::OpenContent(PlayPanel& play, int content) {
    const auto at = static_cast<size_t>(content);
    // One index serves both lists, so both must hold it. A negative content turns into a huge
    // size_t and fails the same bounds test.
    if (at >= play.contentSelButtonList.size() || at >= play.stageSelListList.size() ||
        !play.contentSelButtonList[at] || !play.stageSelListList[at])
        Fail(ContentName(content), "the play panel has no such content");
    ContentSelectionButton& button = *play.contentSelButtonList[at];
    StageSelectionList& list = *play.stageSelListList[at];
    if (!StepUntil(finger_, [&] { return Shown(&button) && button.isInteractive; }))
        Fail(ContentName(content), "its button on the play panel never became usable");
    Say(std::string("choose ") + ContentName(content));
    finger_.Tap(ScreenPointOfRectCentre(*button.transform()));
    if (!StepUntil(finger_, [&] { return Shown(&list); }))
        Fail(ContentName(content), "its stage list never showed");
    return list;
}

std::string MenuAutoplay::OpenEntry(StageSelectionList& list, const std::string& stageName) {
    int page = 0;
    StageStatus* entry = EntryNamed(list, stageName, page);
    if (!entry)
        Fail("the day", "no entry of the list is " + stageName);
    if (entry->curStatus == StageCompletionStatus::LOCKED)
        Fail("the day", stageName + " is locked");
    // The day is tapped only when the list shows another one. Pages count from 0 and the log from
    // 1: page 2 taps the third day button and says day 3.
    if (list.curDay != page) {
        DaySelectionButton* day = list.daySelButtonList.at(static_cast<size_t>(page));
        Say("choose day " + std::to_string(page + 1));
        finger_.Tap(ScreenPointOfRectCentre(*day->transform()));
    }
    if (!StepUntil(finger_, [&] { return Shown(entry) && entry->interactable; }))
        Fail("the entry", stageName + " never showed on day " + std::to_string(page + 1));
    // Copied before the tap, as the entry belongs to the menu scene that the tap replaces.
    const std::string target = entry->targetStageName;
    Say("open " + stageName);
    finger_.Tap(ScreenPointOfRectCentre(*entry->transform()));
    // Any scene but the menu ends this wait; the title is compared afterwards, so a wrong scene is
    // reported by name instead of as a tap that loaded nothing.
    if (!StepUntil(finger_,
                   [&] { return engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME; }))
        Fail("the entry", "the tap on " + stageName + " loaded no scene");
    finger_.Step();
    if (engine::SceneManager::ActiveSceneName() != target)
        Fail("the entry",
             "the tap loaded \"" + engine::SceneManager::ActiveSceneName() + "\", not \"" + target + "\"");
    Say("stage " + target + " started");
    return target;
}

std::string MenuAutoplay::OpenFirstUnlockedStage() {
    PlayPanel& play = OpenPlayPanel();
    for (int content : {ContentSelectionButton::STORY, ContentSelectionButton::EXTRA}) {
        const auto at = static_cast<size_t>(content);
        if (at >= play.stageSelListList.size() || !play.stageSelListList[at])
            continue;
        int page = 0;
        const StageStatus* entry = FirstUnlocked(*play.stageSelListList[at], page);
        if (!entry) {
            // A finished content passes the search on to the next. With entries COMPLETED,
            // COMPLETED, LOCKED none is open yet not all are cleared, so the run fails here rather
            // than going on to the extra content.
            if (AllCleared(*play.stageSelListList[at]))
                continue;
            Fail(ContentName(content), "no stage is open, and not every stage is cleared");
        }
        const std::string name = entry->stageName;
        return OpenEntry(OpenContent(play, content), name);
    }
    Say("every stage is cleared: nothing is left to play");
    return "";
}

void MenuAutoplay::WaitForMainMenu() {
    // The scene must already be the menu on entry: only its panel is waited for, not the scene
    // change.
    if (engine::SceneManager::ActiveSceneName() != StageManager::MAIN_SCENE_NAME)
        Fail("home", "the way home led to \"" + engine::SceneManager::ActiveSceneName() + "\"");
    if (!StepUntil(finger_, [] { return PlayButton() != nullptr; }))
        Fail("home", "the main panel never came back");
    Say("back at the main menu");
}

}  // namespace game
