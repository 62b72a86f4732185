#pragma once

#include <string>

struct SDL_Window;

namespace engine {

struct SdlWindowDesc {
    int width = 540;  // window points; portrait by default
    int height = 960;
    std::string title = "Quadview";
    bool hidden = false;  // tests and benchmarks that only read pixels back
};

// A resizable, high-DPI aware window with an OpenGL 3.3 core context and a single-sample
// framebuffer: the renderer multisamples only the cameras where it shows, into targets of their
// own. Throws SdlUnavailable when
// there is no display or no such context, so callers (tests) can tell that from a fault.
class SdlWindow {
public:
    explicit SdlWindow(const SdlWindowDesc& desc);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void ToggleFullscreen();
    void SetVsync(bool on);
    // Makes the window's GL context current on the calling thread, or current on none, so another
    // thread may take it.
    void MakeCurrent();
    void ReleaseContext();
    // Waits until the GL has finished the frame drawn so far.
    void FinishDrawing();
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    void (*finish_)() = nullptr;
};

}  // namespace engine
