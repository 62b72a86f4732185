#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Starts a sign-in to the game services when its scene starts and logs how it ended. Stores nothing.
class SocialManager : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
