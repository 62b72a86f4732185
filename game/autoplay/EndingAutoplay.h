#pragma once

#include <string>

#include "game/autoplay/AutoplayFinger.h"

namespace engine {
class Engine;
}

namespace game {

// Plays the ending stage as a player would: watches the e-mail it opens on, taps through its last
// script, then watches the cut-scenes and the credits to their end, or (skipping) presses the skip
// button each time it takes clicks; ends when the main scene has started. Actions are logged as
// "Autoplay: ".
class EndingAutoplay {
public:
    // Three and a half minutes at 60 frames a second: well past the e-mail, the script and the
    // cut-scenes played through.
    static constexpr int DEFAULT_FRAME_BUDGET = 12600;

    EndingAutoplay(engine::Engine& engine, int frameBudget) : finger_(engine, frameBudget) {}

    // Returns the title of the scene that followed; throws std::runtime_error when the scene is not
    // the ending or the frame budget runs out.
    std::string Play(bool skip);

private:
    AutoplayFinger finger_;
};

// True when the loaded scene is the ending stage.
bool IsEndingScene();

}  // namespace game
