#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/solver/ItemLibrary.h"

namespace engine {
class Engine;
}

namespace game {

// Plays whichever scene is loaded with the autoplay of its kind (a midnight scene, the question
// stage, the ending or a puzzle stage) and leaves it the way a player goes on. Each scene gets its
// own frame budget: `frameBudget`, or when negative the default of its kind.
class SceneAutoplay {
public:
    SceneAutoplay(engine::Engine& engine, std::filesystem::path contentRoot, int frameBudget, bool skip)
        : engine_(engine),
          shapes_(std::move(contentRoot) / "Shapes"),
          frameBudget_(frameBudget),
          skip_(skip) {}

    // Plays the scene to its end and leaves by its next button (a midnight scene by its day panel,
    // the ending by its own end); returns the title of the scene that followed. Throws
    // std::runtime_error with the reason when the scene cannot be played to its end.
    std::string PlayToNext();
    // The same, but a puzzle stage leaves by its goal panel's home button.
    std::string PlayToHome();

private:
    std::string Play(bool home);
    int Budget(int kindDefault) const { return frameBudget_ < 0 ? kindDefault : frameBudget_; }
    ItemLibrary& Items();

    engine::Engine& engine_;
    std::filesystem::path shapes_;
    int frameBudget_;
    bool skip_;
    std::optional<ItemLibrary> items_;  // read on the first puzzle stage
};

}  // namespace game
