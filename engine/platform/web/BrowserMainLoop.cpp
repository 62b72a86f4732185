#include "engine/platform/web/BrowserMainLoop.h"

#include <emscripten.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// An animation frame this close before a frame is due runs it: the browser's frames jitter.
constexpr double SLACK_SECONDS = 0.004;
constexpr size_t KEPT_STARTS = 240;

std::function<void()> runFrame;
double nextDue = 0.0;
std::vector<double> starts;

void OnAnimationFrame() {
    double now = emscripten_get_now() / 1000.0;
    int rate = Application::targetFrameRate;
    if (rate > 0) {
        double period = 1.0 / rate;
        if (now + SLACK_SECONDS < nextDue)
            return;
        // A late frame moves the schedule instead of being followed by a burst.
        nextDue = now - nextDue > period ? now + period : nextDue + period;
    }
    if (starts.size() == KEPT_STARTS)
        starts.erase(starts.begin());
    starts.push_back(now);
    runFrame();
}

// The back button leaves a page: an entry of our own in its history is what it takes instead.
// clang-format off
EM_JS(void, CatchBackButton, (void* onBack), {
    history.pushState({quadview: true}, "");
    addEventListener("popstate", function() {
        history.pushState({quadview: true}, "");
        dynCall("v", onBack);
    });
});
// clang-format on

void OnBack() {
    Input::Feed({InputEvent::Kind::KEY_DOWN, 0, {}, KeyCode::ESCAPE});
    Input::Feed({InputEvent::Kind::KEY_UP, 0, {}, KeyCode::ESCAPE});
}
}  // namespace

void BrowserMainLoop::Run(std::function<void()> frame) {
    runFrame = std::move(frame);
    CatchBackButton(reinterpret_cast<void*>(OnBack));
    emscripten_set_main_loop(OnAnimationFrame, 0, false);
}

const std::vector<double>& BrowserMainLoop::recentFrameStarts() {
    return starts;
}

}  // namespace engine
