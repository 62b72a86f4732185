#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps a scoreboard stage's score pop-up inside the screen, and over the rows below its own: the
// first day's opens below its button, clear of the headers.
class StageScorePanelContainer : public engine::Behaviour {
protected:
    void Start() override;
    // Its day's row comes to the front, so that the next rows do not draw over the pop-up.
    void OnEnable() override;
};

}  // namespace game
