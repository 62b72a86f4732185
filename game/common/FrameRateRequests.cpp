#include "game/common/FrameRateRequests.h"

namespace game {

FrameRateRaise::~FrameRateRaise() {
    // The run may be ending: no manager is made only to be told.
    FrameRateRequests* rates = FrameRateRequests::Service::Existing();
    if (raised() && rates && rates->SceneStarts() == sceneStarts_)
        rates->ChangeFramerate(FramerateMode::OPTIMIZED, -1.0f, true);
}

void FrameRateRaise::Raise(FramerateMode mode) {
    Lower();
    FrameRateRequests& rates = FrameRateRequests::Get();
    rates.ChangeFramerate(mode, -1.0f, true);
    sceneStarts_ = rates.SceneStarts();
}

void FrameRateRaise::Lower(float delayTime) {
    if (!raised())
        return;
    const int raisedAt = sceneStarts_;
    sceneStarts_ = -1;
    FrameRateRequests& rates = FrameRateRequests::Get();
    if (rates.SceneStarts() == raisedAt)
        rates.ChangeFramerate(FramerateMode::OPTIMIZED, delayTime, true);
}

}  // namespace game
