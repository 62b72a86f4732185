#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gl/GlRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/ScreenBox.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SystemLanguage.h"
#include "engine/text/FontSet.h"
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
        if (!first.empty())
            return LanguageFromLocale(first);
    }
    return LanguageFromLocale(EnvOr("LANG", "C"));
}

#ifdef __EMSCRIPTEN__
// The browser calls each frame and shows what it drew when the call returns: nothing sleeps, and
// every frame drawn is a fresh buffer, so the swap probe (which needs two real swaps) is skipped.
constexpr bool IN_BROWSER = true;
#else
constexpr bool IN_BROWSER = false;
#endif

void* GlLookup(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// Links come from content (store pages): only web addresses go to the system's opener.
void OpenWebLink(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log("OpenURL: not a web address, not opened: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log("OpenURL: could not open " + url + " (" + SDL_GetError() + ")");
}
}  // namespace

SdlPlatform::SdlPlatform(const SdlPlatformDesc& desc) : desc_(desc) {
    if (EnvOr("QV_ALWAYS_REDRAW", "0") == "1")
        desc_.redrawOnlyOnChange = false;
    if (desc_.frameTimesFile.empty())
        desc_.frameTimesFile = EnvOr("QV_FRAME_TIMES", "");
    if (desc_.frameTraceFile.empty())
        desc_.frameTraceFile = EnvOr("QV_FRAME_TRACE", "");
    // Fonts load while the window opens: both take tens of milliseconds before the first frame.
    std::string family = desc_.fontFamily.empty() ? EnvOr("QV_FONT", "") : desc_.fontFamily;
    // The browser build has no threads: there the load runs when the renderer first needs it.
    auto fonts = std::async(IN_BROWSER ? std::launch::deferred : std::launch::async, FontSet::Load, family);
    window_ = std::make_unique<SdlWindow>(desc_.window);
    renderer_ = std::make_unique<gl::GlRenderer>(gl::GlRendererDesc{GlLookup, IN_BROWSER}, std::move(fonts));
    Application::systemLanguage = PreferredLanguage();
    Application::openUrlHandler = OpenWebLink;
    Input::touchSupported = SDL_GetNumTouchDevices() > 0;
    Input::mousePresent = true;
    FollowDrawableSize();
    FollowDisplayMode();
    if (IN_BROWSER)
        return;
    // The probe's two swaps and the first program's compile take tens of milliseconds: another
    // thread does them with the GL context while this one goes on to load the first scene. Every
    // use of GL or of the window waits for it (AwaitGl).
    window_->ReleaseContext();
    glReady_ = std::async(std::launch::async, [this] {
        window_->MakeCurrent();
        renderer_->ProbeWindowKeepsPicture([this] { window_->Swap(); });
        renderer_->PrepareFirstUse();
        window_->ReleaseContext();
    });
}

gl::GlRenderer& SdlPlatform::renderer() {
    AwaitGl();
    return *renderer_;
}

void SdlPlatform::AwaitGl() {
    if (!glReady_.valid())
        return;
    std::future<void> ready = std::move(glReady_);
    ready.wait();
    window_->MakeCurrent();
    ready.get();  // what failed there fails here
}

SdlPlatform::~SdlPlatform() {
    if (glReady_.valid()) {
        glReady_.wait();
        window_->MakeCurrent();
    }
    if (!desc_.frameTimesFile.empty()) {
        std::ofstream out(desc_.frameTimesFile);
        out.precision(17);
        for (double t : frameTimes_) out << t << '\n';
    }
    if (!desc_.frameTraceFile.empty()) {
        std::ofstream out(desc_.frameTraceFile);
        for (const std::string& line : frameTrace_) out << line << '\n';
    }
    Application::openUrlHandler = nullptr;
    audio_.reset();
    renderer_.reset();  // GL objects go while the context is still there
    window_.reset();
    SDL_Quit();
}

// The system's monotonic clock, so other processes (benchmarks) can compare its readings.
double SdlPlatform::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlPlatform::FollowDrawableSize() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    window_->DrawableSize(dw, dh);
    window_->WindowSize(ww, wh);
    const PixelRect box = ScreenBox(dw, dh, Screen::designAspect);
    input_.SetView(ww, wh, dw, dh, box.x, box.y);
    renderer_->SetOutput(dw, dh, box.x, box.y);
    if (box.width != Screen::width || box.height != Screen::height)
        forceRedraw_ = true;
    Screen::width = box.width;
    Screen::height = box.height;
}

void SdlPlatform::PollEvents() {
    AwaitGl();
    SDL_Event e;
    bool closeAsked = false;  // the close box, given to the scene as the back key
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
            Application::closeAsksBack) {
            Input::Feed({InputEvent::Kind::KEY_DOWN, 0, {}, KeyCode::ESCAPE});
            Input::Feed({InputEvent::Kind::KEY_UP, 0, {}, KeyCode::ESCAPE});
            closeAsked = true;
        }
        // The quit that follows the close box is the scene's to decide; one from a signal is not.
        if (e.type == SDL_QUIT && !closeAsked)
            quit_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            window_->ToggleFullscreen();
        if (e.type == SDL_WINDOWEVENT) {
            Uint8 w = e.window.event;
            if (w == SDL_WINDOWEVENT_EXPOSED || w == SDL_WINDOWEVENT_SIZE_CHANGED ||
                w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_SHOWN) {
                forceRedraw_ = true;
            }
            if (w == SDL_WINDOWEVENT_SIZE_CHANGED)
                FollowDrawableSize();
            if (w == SDL_WINDOWEVENT_MOVED || w == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                FollowDisplayMode();
        }
        input_.Handle(e);
    }
    input_.Tick(SDL_GetTicks());
}

void SdlPlatform::Draw() {
    renderer_->Draw(Screen::width, Screen::height, Time::realtimeSinceStartup);
}

void SdlPlatform::Render() {
    AwaitGl();
    // A hidden or minimised window draws nothing, except a picture asked for.
    bool visible = pacer_.CanPresent();
    if (!visible && screenshot_.empty())
        return;
    bool force = forceRedraw_ || !desc_.redrawOnlyOnChange || !screenshot_.empty();
    if (!renderer_->Prepare(force))
        return;
    forceRedraw_ = false;
    Draw();
    if (!screenshot_.empty()) {
        WritePng(screenshot_, Screen::width, Screen::height,
                 renderer_->ReadPixels(Screen::width, Screen::height));
        Log("Screenshot: saved " + screenshot_.string());
        screenshot_.clear();
    }
    if (!visible)
        return;
    if (IN_BROWSER)
        window_->Swap();  // the page's main loop keeps the rate: no vsync to probe
    else
        pacer_.Present(Application::targetFrameRate);
    lastPresent_ = Now();
    if (!desc_.frameTraceFile.empty())
        TraceFrame();
    if (++framesPresented_ == 1)
        Log("Window: first frame on screen");
    // Opening the sound card can take a tenth of a second (ALSA probing): the first picture does
    // not wait for it. Sounds started before then begin with the device.
    if (desc_.audio && !audio_)
        audio_ = std::make_unique<SdlAudioDevice>();
}

std::vector<uint8_t> SdlPlatform::Capture(int& width, int& height) {
    AwaitGl();
    FollowDrawableSize();
    Canvas::UpdateAll();  // outside the frame loop: lay out for the current size first
    renderer_->Prepare(true);
    Draw();
    width = Screen::width;
    height = Screen::height;
    return renderer_->ReadPixels(width, height);
}

void SdlPlatform::TraceFrame() {
    const gl::FrameStats& s = renderer_->stats();
    std::ostringstream line;
    line.precision(17);
    line << lastPresent_ << ' ' << s.drawCalls << ' ' << s.picturesDrawn << ' ' << s.stillEffectsRun << ' '
         << s.multisampledPasses << ' ' << s.redrawn.size();
    for (const PixelRect& r : s.redrawn)
        line << ' ' << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
    frameTrace_.push_back(line.str());
}

void SdlPlatform::WaitForNextFrame() {
    if (IN_BROWSER)
        return;  // the page's main loop keeps the rate
    pacer_.Wait(Application::targetFrameRate);
    if (!desc_.frameTimesFile.empty())
        frameTimes_.push_back(Now());
}

void SdlPlatform::SleepUntil(double time) {
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(time))));
}

void SdlPlatform::FollowDisplayMode() {
    SDL_DisplayMode mode{};
    refreshRate_ = SDL_GetWindowDisplayMode(window_->handle(), &mode) == 0 ? mode.refresh_rate : 0.0;
}

// A window opened hidden on purpose (tests that read pixels back) still draws its frames.
bool SdlPlatform::Visible() {
    Uint32 flags = SDL_GetWindowFlags(window_->handle());
    return (flags & SDL_WINDOW_MINIMIZED) == 0 && (desc_.window.hidden || (flags & SDL_WINDOW_HIDDEN) == 0);
}

void SdlPlatform::SetVsync(bool on) {
    window_->SetVsync(on);
}

void SdlPlatform::FinishDrawing() {
    window_->FinishDrawing();
}

void SdlPlatform::Swap() {
    window_->Swap();
}

}  // namespace engine
