#pragma once

#include "game/stage/Stage104Manager.h"

namespace game {

// Stage 105 runs as stage 104: its story, the guide, the mission, the finish.
class Stage105Manager : public Stage104Manager {};

}  // namespace game
