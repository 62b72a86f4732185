#include <cstdio>
#include <exception>
#include <memory>
#include <string>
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
#include "game/autoplay/StageAutoplay.h"
#include "game/autoplay/UIPresses.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/KeptFileNotice.h"
#include "game/ui/LocalServicesUI.h"

namespace {

std::unique_ptr<engine::Platform> MakePlatform(const app::Options& options) {
    if (options.headless)
        return std::make_unique<engine::HeadlessPlatform>();
    engine::SdlPlatformDesc desc;
    desc.window.width = options.windowWidth;
    desc.window.height = options.windowHeight;
    return std::make_unique<engine::SdlPlatform>(desc);
}

int RunGame(const app::Options& options) {
    std::unique_ptr<engine::Platform> platform;
    try {
        platform = MakePlatform(options);
    } catch (const engine::SdlUnavailable& e) {
        std::fprintf(stderr, "quadview: %s\nTry 'quadview --headless' to run without a window.\n", e.what());
        return 1;
    }
    engine::Application::internetReachable = !options.offline;
    game::RegisterGameTypes();
    engine::Engine engine({platform.get(), options.content, options.prefs});
    game::UseLocalGameServices(app::ServicesPath(options, engine::Prefs::Path()), options.account);
    if (options.scene.empty()) {
        engine::SceneManager::LoadScene(0);
    } else {
        engine::SceneManager::LoadScene(options.scene);
    }
    game::ShowKeptFileNotices();
    if (options.autoplay)
        return game::RunAutoplay(engine, options.content, options.frames);
    game::PressInTurn(engine, options.presses);
    if (options.screenshot.empty()) {
        engine.Run(options.frames);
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
