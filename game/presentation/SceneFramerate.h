#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Starts the frame-rate manager for a scene that has no controller of its own to do it (the engine
// check, tool scenes): the rate rests at 30 frames per second from the scene's first frame.
class SceneFramerate : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
