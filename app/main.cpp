#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentRegistry.h"

namespace {

int Run(const app::Options& options) {
    if (!options.headless) {
        std::fprintf(stderr, "quadview: this build has no window yet; run with --headless\n");
        return 2;
    }
    engine::HeadlessPlatform platform;
    game::RegisterGameTypes();
    engine::Engine engine({&platform, options.content, options.prefs});
    if (options.scene.empty()) {
        engine::SceneManager::LoadScene(0);
    } else {
        engine::SceneManager::LoadScene(options.scene);
    }
    engine.Run(options.frames);
    return 0;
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
