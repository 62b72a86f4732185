/*
 * Returns the shared clock to its starting state; the values repeat the initialisers in the
 * struct, so change both together.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    time = 0.0;
    deltaTime = 0.0f;
    unscaledTime = 0.0;
    unscaledDeltaTime = 0.0f;
    fixedTime = 0.0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    timeScale = 1.0f;
    frameCount = 0;
    realtimeSinceStartup = 0.0;
}

}  // namespace engine
