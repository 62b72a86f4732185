#pragma once

#include <string>

namespace game {

class AutoplayFinger;

// The main menu as a player goes through it: from the main panel to the first unlocked stage of
// the story (play, the day, the entry). Each step that cannot be done throws std::runtime_error
// naming the step.
class MenuAutoplay {
public:
    explicit MenuAutoplay(AutoplayFinger& finger) : finger_(finger) {}

    // Returns the title of the stage scene it started.
    std::string OpenFirstUnlockedStage();
    // Steps until the main menu is up again after a return from a stage.
    void WaitForMainMenu();

private:
    void Step(const std::string& step, const std::string& reason);

    AutoplayFinger& finger_;
};

}  // namespace game
