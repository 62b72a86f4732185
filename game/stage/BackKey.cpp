#include "game/stage/BackKey.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

namespace {
int64_t takenInFrame = -1;
double takenAtTime = -1.0;
}  // namespace

bool TakeBackKeyRelease() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::ESCAPE))
        return false;
    // The frame count starts again with each engine, so the frame is told by its time too.
    if (takenInFrame == engine::Time::frameCount && takenAtTime == engine::Time::unscaledTime)
        return false;
    takenInFrame = engine::Time::frameCount;
    takenAtTime = engine::Time::unscaledTime;
    return true;
}

}  // namespace game
