#pragma once

#include "game/common/FramerateMode.h"
#include "game/common/RunService.h"

namespace game {

// The run-wide frame-rate manager as every floor sees it (OptimizationManager implements it).
class FrameRateRequests {
public:
    static constexpr const char* SERVICE_NAME = "The frame-rate manager";

    // See OptimizationManager::ChangeFramerate.
    virtual void ChangeFramerate(FramerateMode mode, float delayTime, bool updateAnimCount) = 0;
    // Scene starts that reset the count so far: a raise made before the last one was wiped by it.
    virtual int SceneStarts() const = 0;

    using Service = RunService<FrameRateRequests, bool>;
    // The manager, made on first use; `init` as a scene start (OptimizationManager::GetInstance).
    static FrameRateRequests& Get(bool init = false) { return Service::Get(init); }

protected:
    ~FrameRateRequests() = default;
};

// One animation's raise of the frame rate, lowered exactly once: by Lower, or at the guard's end
// when it was not lowered before. A raise that a scene start has wiped is not lowered again. Hold
// one per animation that can run at a time (a member, or a local of the coroutine that animates).
//
//   FrameRateRaise smooth(FramerateMode::SMOOTH);
//   co_await ...;
//   smooth.Lower(2.0f);  // OPTIMIZED, counted, two seconds from now
class FrameRateRaise {
public:
    FrameRateRaise() = default;
    explicit FrameRateRaise(FramerateMode mode) { Raise(mode); }
    FrameRateRaise(const FrameRateRaise&) = delete;
    FrameRateRaise& operator=(const FrameRateRaise&) = delete;
    ~FrameRateRaise();

    // A raise for an animation of known length: raised now, lowered `seconds` later.
    static void For(FramerateMode mode, float seconds);

    // A counted raise. While one is in force the rate only follows the new mode: a guard holds
    // one raise at most.
    void Raise(FramerateMode mode);
    // The matching counted OPTIMIZED request, now (delay <= 0) or after `delayTime` seconds;
    // nothing when there is no raise in force.
    void Lower(float delayTime = -1.0f);
    // A raise is in force: made, not lowered, and not wiped by a scene start since.
    bool raised() const;

private:
    int sceneStarts_ = -1;  // the manager's scene starts at the raise; -1: none in force
};

}  // namespace game
