#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlUnavailable.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/UIPresses.h"
#include "game/common/Preferences.h"
#include "game/progress/GPGSManager.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/KeptFileNotice.h"
#include "game/ui/LocalServicesUI.h"
#include "game/ui/SharedServicesUI.h"

namespace {

std::unique_ptr<engine::Platform> MakePlatform(const app::Options& options) {
    if (options.headless)
        return std::make_unique<engine::HeadlessPlatform>();
    engine::SdlPlatformDesc desc;
    desc.window.width = options.windowWidth;
    desc.window.height = options.windowHeight;
    return std::make_unique<engine::SdlPlatform>(desc);
}

// How long a run that ends with shared-services requests in flight waits for them.
constexpr auto SERVICES_GRACE = std::chrono::seconds(10);

// The shared server of --services-url (kept as the settings' choice, which the settings can undo),
// else the one the settings chose, else the local services. Returns the shared services when they
// are the run's.
std::shared_ptr<game::HttpGameServices> UseServices(const app::Options& options) {
    if (!options.servicesUrl.empty())
        game::prefs::SERVICES_URL.Set(options.servicesUrl);
    const std::string url = game::prefs::SERVICES_URL.Get();
    if (url.empty()) {
        game::UseLocalGameServices(app::ServicesPath(options, engine::Prefs::Path()), options.account);
        return nullptr;
    }
    std::optional<std::string> password;
    if (!options.passwordFile.empty())
        password = app::ReadPassword(options.passwordFile);
    return game::UseSharedGameServices(url, engine::Prefs::Path().parent_path() / "services-accounts.json",
                                       options.account, password);
}

// A run that ends while the shared services still work (a commit after a clear, a score post, a
// merge after the sign-in) goes on with frames until they are done, for SERVICES_GRACE at most:
// quitting right after a clear keeps the clear in the cloud.
void FinishServiceRequests(engine::Engine& engine, const game::HttpGameServices* shared) {
    if (!shared)
        return;
    const auto until = std::chrono::steady_clock::now() + SERVICES_GRACE;
    auto busy = [shared] {
        return shared->Waiting() > 0 ||
               (game::GPGSManager::Instance && game::GPGSManager::Instance->SyncRunning());
    };
    while (busy() && std::chrono::steady_clock::now() < until) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int RunGame(const app::Options& options) {
    const std::filesystem::path prefsFile = app::PrefsPath(options);
    std::unique_ptr<engine::Platform> platform;
    try {
        platform = MakePlatform(options);
    } catch (const engine::SdlUnavailable& e) {
        std::fprintf(stderr, "quadview: %s\nTry 'quadview --headless' to run without a window.\n", e.what());
        return 1;
    }
    engine::Application::internetReachable = !options.offline;
    game::RegisterGameTypes();
    engine::Engine engine({platform.get(), options.content, prefsFile});
    const auto shared = UseServices(options);
    if (options.scene.empty()) {
        engine::SceneManager::LoadScene(0);
    } else {
        engine::SceneManager::LoadScene(options.scene);
    }
    game::ShowKeptFileNotices(app::ServicesPath(options, engine::Prefs::Path()));
    if (options.autoplay) {
        const int status =
            game::RunAutoplay(engine, {options.content, options.frames, options.skip, options.story});
        FinishServiceRequests(engine, shared.get());
        return status;
    }
    game::PressInTurn(engine, options.presses);
    if (options.screenshot.empty()) {
        engine.Run(options.frames);
        FinishServiceRequests(engine, shared.get());
        return 0;
    }
    // The picture of frame N: run to just before it, then let its Render save it.
    engine.Run(options.frames - 1);
    static_cast<engine::SdlPlatform&>(*platform).RequestScreenshot(options.screenshot);
    engine.Run(1);
    return 0;
}

// A strict run fails on any error line, not only on errors that stop the game.
int Run(const app::Options& options) {
    engine::ClearErrors();
    const int status = RunGame(options);
    // RunGame has returned, so its engine is already gone and errors logged while it shut down
    // count as well. A status that is not 0 is kept.
    if (!options.strict || engine::FirstError().empty())
        return status;
    std::fprintf(stderr, "quadview: strict: the run logged an error: %s\n", engine::FirstError().c_str());
    return status == 0 ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), QV_DEFAULT_CONTENT_DIR);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview: %s\nTry 'quadview --help' for more information.\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quadview %s\n", engine::Application::version.c_str());
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview: %s\n", e.what());
        return 1;
    }
}
