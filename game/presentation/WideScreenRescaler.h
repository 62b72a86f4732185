#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// On a screen wider than 9:16, widens its rectangle to keep the reference height's proportions.
class WideScreenRescaler : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
