#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/FrameRateRequests.h"

namespace game {

// Owns the target frame rate and the anti-aliasing level for the whole run. The rate rests at 30
// frames per second; every animation asks for a higher mode when it starts and for OPTIMIZED once
// when it ends, and the rate falls back only when the last running animation has ended. With the
// player's optimisation setting on (curOptMode 0) the rate stays at 30 whatever is asked.
class OptimizationManager : public engine::Behaviour, public FrameRateRequests {
public:
    static constexpr int OPT_FPS_ANDROID = 30;
    static constexpr int OPT_FPS_IOS = 30;
    static constexpr int BALANCED_FPS_ANDROID = 45;
    static constexpr int BALANCED_FPS_IOS = 45;
    static constexpr int SMOOTH_FPS_ANDROID = 60;
    static constexpr int SMOOTH_FPS_IOS = 60;
    static constexpr int DEFAULT_FPS = -1;
    static constexpr int OPT_AA = 0;
    static constexpr int PERF_AA = 2;
    // Logged when the first animation starts and when the last one has ended (or a scene start
    // ended those still counted): whoever reads the log knows when the game is at rest.
    static constexpr const char* ANIMATING_LOG = "Optimization Manager - Animating";
    static constexpr const char* AT_REST_LOG = "Optimization Manager - At rest";

    static inline engine::Ref<OptimizationManager> Instance;

    int curOptMode = 1;
    bool oldIOSDevice = false;
    FramerateMode curFramerateMode = FramerateMode::OPTIMIZED;
    int AnimCount = 0;  // running animations that raised the rate

    // Creates the manager on first use ("Framerate Manager", kept across scenes) with the stored
    // optimisation setting; `init` resets the count and the rate, as every scene start does.
    static OptimizationManager* GetInstance(bool init);

    // Also drops the delayed requests made before it: they belong to animations of the last scene.
    void InitFramerate();
    // delayTime > 0 applies the request that much game time later, then always counted.
    void ChangeFramerate(FramerateMode mode, float delayTime, bool updateAnimCount) override;
    int SceneStarts() const override { return resets_; }
    engine::Coroutine DelayedChangeFramerate(FramerateMode mode, float delayTime);
    void ChangeOptMode(int optMode);
    int GetCurOptMode() const { return curOptMode; }
    void SetOldIOSDevice(bool value);
    void ChangeAntiAliasing(int antiAliasing, bool forOldIOS);

private:
    void CountAnimation(int change);

    int resets_ = 0;  // InitFramerate calls so far; a delayed request lands only within its own
};

}  // namespace game
