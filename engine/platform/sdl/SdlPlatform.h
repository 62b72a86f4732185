#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

class SdlAudioDevice;
namespace gl {
class GlRenderer;
}

struct SdlPlatformDesc {
    SdlWindowDesc window;
    std::string fontFamily;  // empty: $QV_FONT, else NanumGothic
    // Draw and swap only frames whose picture changed; off draws every frame (for comparison).
    // QV_ALWAYS_REDRAW=1 in the environment turns it off too.
    bool redrawOnlyOnChange = true;
    bool audio = true;
    // Non-empty: every frame's start time (Now) is kept and written here, one a line, when the
    // platform closes (pacing benchmarks). QV_FRAME_TIMES=FILE in the environment sets it too.
    std::filesystem::path frameTimesFile;
    // Non-empty: a line for every frame presented, written here when the platform closes (benchmarks
    // that replay the game's drawing): its Now(), gl::FrameStats's draw calls, pictures drawn,
    // still effects run and multisampled passes, then the count of rectangles redrawn and each as
    // x y width height. QV_FRAME_TRACE=FILE in the environment sets it too.
    std::filesystem::path frameTraceFile;
};

// The desktop platform: an SDL2 window with OpenGL drawn by the GL backend, SDL input, an SDL audio
// device fed by the software mixer (opened once the first frame is on screen), and frame pacing at
// Application::targetFrameRate, or the display's refresh rate without a cap (FramePacer). Every
// SDL call of the engine lives in this folder.
//
// Per frame (see Engine::Frame): PollEvents feeds the window's events to Input and follows the
// drawable size into Screen; Render draws and swaps when the picture changed (always when the
// window was exposed or resized, or a screenshot is due) and the window can be seen;
// WaitForNextFrame sleeps to the target.
class SdlPlatform : public Platform, private FrameDisplay {
public:
    // Throws SdlUnavailable when no window can be opened.
    explicit SdlPlatform(const SdlPlatformDesc& desc = {});
    ~SdlPlatform() override;

    double Now() override;
    void PollEvents() override;
    void Render() override;
    void WaitForNextFrame() override;
    bool quitRequested() const override { return quit_; }

    // The next Render draws even when nothing changed and saves the picture as a PNG.
    void RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    // Draws the current frame now and returns it, RGBA rows from the bottom (tests).
    std::vector<uint8_t> Capture(int& width, int& height);
    void FollowScreenShape() override { FollowDrawableSize(); }

    int framesPresented() const { return framesPresented_; }
    // Now() when the last frame was handed to the display (launch and pacing measurements).
    double lastPresentTime() const { return lastPresent_; }
    // The GL backend, its context current on the calling thread.
    gl::GlRenderer& renderer();

    FramePacer::SwapMode swapMode() const { return pacer_.swapMode(); }

private:
    // Takes the GL context back from the thread that prepares it at start.
    void AwaitGl();
    void FollowDrawableSize();
    void Draw();
    void TraceFrame();

    // FrameDisplay, for the pacer
    void SleepUntil(double time) override;
    double RefreshRate() override { return refreshRate_; }
    bool Visible() override;
    void SetVsync(bool on) override;
    void FinishDrawing() override;
    void Swap() override;
    void FollowDisplayMode();

    SdlPlatformDesc desc_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::future<void> glReady_;
    SdlInput input_;
    FramePacer pacer_{*this};
    double refreshRate_ = 0.0;
    std::filesystem::path screenshot_;
    bool forceRedraw_ = true;
    bool quit_ = false;
    std::vector<double> frameTimes_;
    std::vector<std::string> frameTrace_;
    int framesPresented_ = 0;
    double lastPresent_ = 0.0;
};

}  // namespace engine
