#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SystemLanguage.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

std::string PreferredLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string first = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!first.empty()) return LanguageFromLocale(first);
    }
    return LanguageFromLocale(EnvOr("LANG", "C"));
}

void* GlLookup(const char* name) { return SDL_GL_GetProcAddress(name); }
}  // namespace

SdlPlatform::SdlPlatform(const SdlPlatformDesc& desc) : desc_(desc) {
    if (EnvOr("QV_ALWAYS_REDRAW", "0") == "1") desc_.redrawOnlyOnChange = false;
    desc_.window.samples = Application::antiAliasing;
    window_ = std::make_unique<SdlWindow>(desc_.window);
    renderer_ = std::make_unique<gl::GlRenderer>(gl::GlRendererDesc{
        GlLookup, false, desc_.fontFamily.empty() ? EnvOr("QV_FONT", "") : desc_.fontFamily, window_->samples()});
    renderer_->ProbeWindowKeepsPicture([this] { window_->Swap(); });
    if (desc_.audio) audio_ = std::make_unique<SdlAudioDevice>();
    Application::systemLanguage = PreferredLanguage();
    Input::touchSupported = SDL_GetNumTouchDevices() > 0;
    Input::mousePresent = true;
    FollowDrawableSize();
    clockStart_ = Now();
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    renderer_.reset();  // GL objects go while the context is still there
    window_.reset();
    SDL_Quit();
}

double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::FollowDrawableSize() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    window_->DrawableSize(dw, dh);
    window_->WindowSize(ww, wh);
    input_.SetView(ww, wh, dw, dh);
    if (dw != Screen::width || dh != Screen::height) forceRedraw_ = true;
    Screen::width = dw;
    Screen::height = dh;
}

void SdlPlatform::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_->ToggleFullscreen();
        if (e.type == SDL_WINDOWEVENT) {
            Uint8 w = e.window.event;
            if (w == SDL_WINDOWEVENT_EXPOSED || w == SDL_WINDOWEVENT_SIZE_CHANGED || w == SDL_WINDOWEVENT_RESTORED) {
                forceRedraw_ = true;
            }
            if (w == SDL_WINDOWEVENT_SIZE_CHANGED) FollowDrawableSize();
        }
        input_.Handle(e);
    }
    input_.Tick(SDL_GetTicks());
}

void SdlPlatform::Draw() {
    renderer_->Draw(Screen::width, Screen::height, Time::realtimeSinceStartup);
}

void SdlPlatform::Render() {
    // -1 shows frames as the display takes them; a set rate is kept by the timer alone, since a
    // blocking swap on top of the sleep would halve it.
    window_->SetVsync(Application::targetFrameRate <= 0);
    Canvas::UpdateAll();  // canvases follow the window before the picture is compared
    bool force = forceRedraw_ || !desc_.redrawOnlyOnChange || !screenshot_.empty();
    if (!renderer_->Prepare(force)) return;
    forceRedraw_ = false;
    Draw();
    if (!screenshot_.empty()) {
        WritePng(screenshot_, Screen::width, Screen::height, renderer_->ReadPixels(Screen::width, Screen::height));
        Log("Screenshot: saved " + screenshot_.string());
        screenshot_.clear();
    }
    window_->Swap();
    ++framesPresented_;
}

std::vector<uint8_t> SdlPlatform::Capture(int& width, int& height) {
    FollowDrawableSize();
    Canvas::UpdateAll();
    renderer_->Prepare(true);
    Draw();
    width = Screen::width;
    height = Screen::height;
    return renderer_->ReadPixels(width, height);
}

void SdlPlatform::WaitForNextFrame() { pacer_.Wait(Application::targetFrameRate); }

}  // namespace engine
