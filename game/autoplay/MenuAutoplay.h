#pragma once

#include <string>

namespace game {

class AutoplayFinger;
class PlayPanel;
class StageSelectionList;
class StageStatus;

// The main menu as a player goes through it: the main panel's play button, a content (the story or
// the extra content), its day and an entry. Each step that cannot be done throws std::runtime_error
// naming the step.
class MenuAutoplay {
public:
    explicit MenuAutoplay(AutoplayFinger& finger) : finger_(finger) {}

    // Presses play; returns the play panel once its content buttons take taps.
    PlayPanel& OpenPlayPanel();
    // Taps the content's button on the play panel; returns its stage list once it shows.
    StageSelectionList& OpenContent(PlayPanel& play, int content);
    // Turns the list to the entry's day and taps the entry; returns the title of the scene started.
    std::string OpenEntry(StageSelectionList& list, const std::string& stageName);
    // The first entry of a content left to clear: play, the content whose list holds one (the story
    // first, the extra content once it is open), its day and the entry. Returns the title of the
    // scene started, or "" when every stage of every open content is cleared.
    std::string OpenFirstUnlockedStage();
    // Steps until the main menu is up again after a return from a stage.
    void WaitForMainMenu();

private:
    AutoplayFinger& finger_;
};

// The list's first entry that is open and not cleared (the one a player goes on with), or null;
// `page` gets its day.
StageStatus* FirstUnlocked(const StageSelectionList& list, int& page);
// The entry of that record name, or null; `page` gets its day.
StageStatus* EntryNamed(const StageSelectionList& list, const std::string& stageName, int& page);
// Whether every entry of the list shows its stage cleared.
bool AllCleared(const StageSelectionList& list);

}  // namespace game
