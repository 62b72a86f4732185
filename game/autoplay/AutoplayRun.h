#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace game {

struct AutoplayRun {
    std::filesystem::path contentRoot;  // its "Shapes" folder gives the solver the items' shapes
    int frameBudget = -1;               // frames for each scene; negative: the default of its kind
    bool skip = false;                  // the ending's skip button is pressed whenever it shows
    bool story = false;                 // from the menu: the whole story, then the extra content
};

// `quadview --autoplay` on the scene just loaded, as a player would play it; every action is logged
// as an "Autoplay: " line. A scene other than the main menu is played to its next scene. The main
// menu opens the first stage left to clear (the story's, else the extra content's), plays on to a
// puzzle stage and goes home by its goal panel; with `story`, it opens the story's first entry and
// goes on by each scene's next button through every day and the ending back to the menu, checks
// that the story list shows every stage cleared, then does the same with the extra content.
// Returns the exit status: 0 when every step worked; 1 after a line "Autoplay: failed: " naming the
// step that did not.
int RunAutoplay(engine::Engine& engine, const AutoplayRun& run);

}  // namespace game
