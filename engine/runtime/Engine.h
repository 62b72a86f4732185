#pragma once

#include <filesystem>

#include "engine/platform/Platform.h"

namespace engine {

struct EngineDesc {
    Platform* platform = nullptr;
    std::filesystem::path contentRoot;
    std::filesystem::path prefsFile;  // empty: Prefs::DefaultPath()
};

// Boots the engine over a platform and runs frames. One frame, in this order:
//   1. platform events (window, input devices)
//   2. input state for the frame
//   3. pointer events to UI elements (enter, exit, down, up, click, begin drag, drag, end drag)
//   4. Start of behaviours that have not started
//   5. FixedUpdate, 0..n steps of Time::fixedDeltaTime
//   6. Update
//   7. coroutines resumed; a sequence whose next timed wait is already due runs on in the same
//      frame, so waits shorter than a frame keep their pace (engine/core/Coroutine.h, WaitForSeconds)
//   8. timed calls (Invoke)
//   9. animators and timelines
//  10. LateUpdate
//  11. audio: the sources' changes handed to the mixer
//  12. pending destroys, then the next step of a scene load
//  13. render
//  14. end-of-frame waits
//  15. frame pacing
// When the application quits (Run sees the quit, or the engine is destroyed), every started,
// enabled and active behaviour gets OnApplicationQuit once, while all objects still exist.
class Engine {
public:
    explicit Engine(const EngineDesc& desc);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame();
    // Runs `frames` frames, or until a quit is asked for when frames < 0.
    void Run(int frames);

    Platform& platform() { return platform_; }

private:
    void AdvanceTime();
    // Tells the behaviours once that the application is quitting, before teardown.
    void NotifyQuit();

    Platform& platform_;
    double startTime_ = 0.0;
    double lastTime_ = 0.0;
    bool quitNotified_ = false;
};

// Makes every engine component type and resource kind known to scene files and Resources.
void RegisterEngineTypes();

}  // namespace engine
