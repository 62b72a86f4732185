#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/platform/sdl/SdlUnavailable.h"

namespace engine {

SdlWindow::SdlWindow(const SdlWindowDesc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SdlUnavailable(std::string("SDL: no display (") + SDL_GetError() +
                             "); run under a desktop or xvfb-run");
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
#ifdef __EMSCRIPTEN__
    // WebGL 2 is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // RGBA like the renderer's multisample targets, which WebGL resolves only into the same
    // format; the page behind the canvas is black, so its alpha shows nothing.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Sixteen bits, as SDL gives by default (half the memory of 24): only meshes drawn straight into
    // the window use it; a multisampled camera keeps a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width,
                               desc.height, flags);
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlUnavailable("SDL: no OpenGL 3.3 core or WebGL 2 context (" + why + ")");
    }
    SDL_GL_SetSwapInterval(0);
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetVsync(bool on) {
    // A repeated setting returns early and leaves the driver's swap interval alone.
    if (on == vsync_)
        return;
    vsync_ = on;
    // Adaptive first (late frames tear rather than wait a whole refresh), then plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!on)
        SDL_GL_SetSwapInterval(0);
}

void SdlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void SdlWindow::ReleaseContext() {
    SDL_GL_MakeCurrent(window_, nullptr);
}

void SdlWindow::FinishDrawing() {
    if (finish_)
        finish_();
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
