#pragma once

#include <string>

#include "game/autoplay/AutoplayFinger.h"

namespace engine {
class Engine;
}

namespace game {

class InteractableTextShelf;
class MidnightManager;

// Plays the loaded midnight scene as a player would: waits for the phrases, flings each resting
// wipeable panel off the screen, drags each word group's panels onto the hangers in an accepted
// order of its file, and ends when the next scene has started. Actions are logged as "Autoplay: ".
class MidnightAutoplay {
public:
    static constexpr int DEFAULT_FRAME_BUDGET = 9000;

    MidnightAutoplay(engine::Engine& engine, int frameBudget) : finger_(engine, frameBudget) {}

    // Returns the title of the scene that followed; throws std::runtime_error when the scene is not
    // a midnight scene, its next scene is not in the build (once its day panel shows) or the frame
    // budget runs out.
    std::string Play();

private:
    bool FlingOne();
    bool ArrangeShelf(InteractableTextShelf& shelf);

    AutoplayFinger finger_;
    MidnightManager* manager_ = nullptr;
    std::string title_;
};

// True when the loaded scene is a midnight scene.
bool IsMidnightScene();

}  // namespace game
