#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps the leaderboard's warning pop-up inside the screen.
class LboardWarningContainer : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
