#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps a scoreboard stage's score pop-up inside the screen.
class StageScorePanelContainer : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
