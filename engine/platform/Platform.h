#pragma once

namespace engine {

// What the frame loop needs from the machine it runs on. Backends: headless (tests, tools) and sdl
// (a desktop window with GL and an audio device).
class Platform {
public:
    virtual ~Platform() = default;

    // Seconds on a monotonic clock.
    virtual double Now() = 0;
    // The game's screen shape (Screen::designAspect) is known or changed: lay the screen out again.
    virtual void FollowScreenShape() {}
    // Called first in every frame: gathers window and input events and feeds them to the engine.
    virtual void PollEvents() = 0;
    // Called after the frame's logic: draws and presents the frame when the picture changed.
    virtual void Render() {}
    // Called last in every frame: waits so frames start at Application::targetFrameRate.
    virtual void WaitForNextFrame() {}
    // The window was closed or the platform otherwise wants the program to end.
    virtual bool quitRequested() const { return false; }
};

}  // namespace engine
