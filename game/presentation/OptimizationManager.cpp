/*
 * Keeps a count of running animations and derives the target frame rate from their requests.
 * ChangeFramerate is the centre: delayed requests come back to it after their wait, and
 * ChangeOptMode calls it to reapply the current mode without counting. A scene start clears the
 * count and makes requests still waiting void.
 */
#include "game/presentation/OptimizationManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

using engine::Application;

OptimizationManager* OptimizationManager::GetInstance(bool init) {
    if (!Instance) {
        engine::GameObject* go = engine::GameObject::Create("Framerate Manager");
        engine::DontDestroyOnLoad(go);
        Instance = go->AddComponent<OptimizationManager>();
        Instance->ChangeOptMode(prefs::OPT_MODE.Get());
        Instance->oldIOSDevice = false;
    }
    if (init)
        Instance->InitFramerate();
    return Instance;
}

void OptimizationManager::InitFramerate() {
    ++resets_;
    // Going through CountAnimation rather than assigning 0 logs the return to rest if animations
    // were still counted.
    CountAnimation(-AnimCount);
    Application::targetFrameRate = OPT_FPS_ANDROID;
}

void OptimizationManager::ChangeFramerate(FramerateMode mode, float delayTime, bool updateAnimCount) {
    if (delayTime > 0.0f) {
        StartCoroutine(DelayedChangeFramerate(mode, delayTime));
        return;
    }
    curFramerateMode = mode;
    switch (mode) {
        case FramerateMode::OPTIMIZED:
            // The check for a positive count keeps a surplus end request from driving it below
            // zero. With two animations running, the first end leaves the rate alone and the
            // second brings it back to 30.
            if (updateAnimCount && AnimCount > 0) {
                CountAnimation(-1);
                if (AnimCount == 0)
                    Application::targetFrameRate = OPT_FPS_ANDROID;
            }
            break;
        case FramerateMode::BALANCED:
            if (updateAnimCount)
                CountAnimation(1);
            Application::targetFrameRate = BALANCED_FPS_ANDROID;
            break;
        case FramerateMode::SMOOTH:
            if (updateAnimCount)
                CountAnimation(1);
            Application::targetFrameRate = SMOOTH_FPS_ANDROID;
            break;
        case FramerateMode::DEFAULT:
            Application::targetFrameRate = DEFAULT_FPS;
            break;
    }
    // This comes after the switch so that requests are still counted while the setting holds the
    // rate down; the count is then right when the player turns the setting off.
    if (curOptMode == 0)
        Application::targetFrameRate = OPT_FPS_ANDROID;
}

void OptimizationManager::CountAnimation(int change) {
    const int before = AnimCount;
    AnimCount += change;
    // Only the steps away from and back to zero are logged; going from 1 to 2 says nothing.
    if (before == 0 && AnimCount > 0)
        engine::Log(ANIMATING_LOG);
    if (before > 0 && AnimCount == 0)
        engine::Log(AT_REST_LOG);
}

engine::Coroutine OptimizationManager::DelayedChangeFramerate(FramerateMode mode, float delayTime) {
    // The number is remembered before the wait; if a scene start has raised it by the time the
    // wait ends, the request is dropped.
    const int resets = resets_;
    co_await engine::WaitForSeconds(delayTime);
    if (resets == resets_)
        ChangeFramerate(mode, -1.0f, true);
}

void OptimizationManager::ChangeOptMode(int optMode) {
    curOptMode = optMode;
    if (AnimCount == 0 &&
        (curFramerateMode == FramerateMode::BALANCED || curFramerateMode == FramerateMode::SMOOTH)) {
        // The raise it remembers has ended (a scene start reset the count): nothing animates.
        curFramerateMode = FramerateMode::OPTIMIZED;
        Application::targetFrameRate = OPT_FPS_ANDROID;
    }
    // Nothing started or ended here, so the count stays as it is. If SMOOTH is current, leaving
    // mode 0 puts the rate back to 60 at once.
    ChangeFramerate(curFramerateMode, -1.0f, false);
    ChangeAntiAliasing(optMode == 0 ? OPT_AA : PERF_AA, false);
}

void OptimizationManager::SetOldIOSDevice(bool value) {
    if (value)
        engine::Log("Old iOS Device Detected");
    oldIOSDevice = value;
}

void OptimizationManager::ChangeAntiAliasing(int antiAliasing, bool forOldIOS) {
    if (oldIOSDevice != forOldIOS)
        return;  // each kind of device takes only its own requests
    std::string state = antiAliasing != 0 ? "Enabled" : "Disabled";
    engine::Log((oldIOSDevice ? "Old iOS Device - Anti-aliasing " : "Optimization Manager - Anti-aliasing ") +
                state);
    Application::antiAliasing = antiAliasing;
}

}  // namespace game
