/*
 * Pairs each counted raise of the frame rate with at most one counted lowering, using the
 * manager's scene-start count as the mark of a raise still in force.
 */
#include "game/common/FrameRateRequests.h"

namespace game {

FrameRateRaise::~FrameRateRaise() {
    // The run may be ending: no manager is made only to be told.
    if (raised())
        FrameRateRequests::Service::Existing()->ChangeFramerate(FramerateMode::OPTIMIZED, -1.0f, true);
}

// A raise made at scene-start count 3 stops being in force once the count is 4.
bool FrameRateRaise::raised() const {
    const FrameRateRequests* rates = FrameRateRequests::Service::Existing();
    return sceneStarts_ >= 0 && rates && rates->SceneStarts() == sceneStarts_;
}

void FrameRateRaise::For(FramerateMode mode, float seconds) {
    FrameRateRaise raise(mode);
    raise.Lower(seconds);
}

void FrameRateRaise::Raise(FramerateMode mode) {
    FrameRateRequests& rates = FrameRateRequests::Get();
    const bool counted = !raised();
    rates.ChangeFramerate(mode, -1.0f, counted);
    if (counted)
        sceneStarts_ = rates.SceneStarts();
}

void FrameRateRaise::Lower(float delayTime) {
    const bool inForce = raised();
    // Clearing the mark first keeps the destructor from lowering again.
    sceneStarts_ = -1;
    if (inForce)
        FrameRateRequests::Get().ChangeFramerate(FramerateMode::OPTIMIZED, delayTime, true);
}

}  // namespace game
