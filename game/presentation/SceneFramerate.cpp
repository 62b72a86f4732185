/*
 * Fetches the frame-rate manager once, when its object awakes.
 */
#include "game/presentation/SceneFramerate.h"

#include "game/common/FrameRateRequests.h"

namespace game {

void SceneFramerate::Awake() {
    FrameRateRequests::Get(true);
}

}  // namespace game
