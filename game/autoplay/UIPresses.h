#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// Presses each named UI object in turn, with the pointer at its centre, once it shows and takes
// input; then lets the scene settle for `settleFrames`. For pictures of panels a few presses deep
// (`quadview --press "Play Button" --screenshot ...`). Throws std::runtime_error naming the object
// that never showed within `maxFrames`.
void PressInTurn(engine::Engine& engine, const std::vector<std::string>& names, int settleFrames = 90,
                 int maxFrames = 1200);

}  // namespace game
