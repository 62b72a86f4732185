// The game in a browser page: the same engine and game as the desktop, on the SDL platform built
// with Emscripten, with the content packed at /content, fonts at /fonts and the save folder kept
// in the browser's storage. The page's address may name a first scene: index.html?scene=Stage101.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/BrowserMainLoop.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/StageListRules.h"
#include "game/progress/SaveAndLoad.h"
#include "game/records/StageInfo.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/LocalServicesUI.h"

namespace {

std::unique_ptr<engine::SdlPlatform> platform;
std::unique_ptr<engine::Engine> engine_;
double firstFrameMs = 0.0;

// clang-format off
EM_JS(char*, SceneFromAddress, (), {
    var scene = new URLSearchParams(location.search).get("scene") || "";
    return stringToNewUTF8(scene);
});
EM_JS(int, ViewportWidth, (), { return innerWidth; });
EM_JS(int, ViewportHeight, (), { return innerHeight; });
// clang-format on

void Frame() {
    try {
        engine_->Frame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview: %s\n", e.what());
    }
    if (firstFrameMs == 0.0 && platform->framesPresented() > 0)
        firstFrameMs = emscripten_get_now();
}

void Start() {
    try {
        game::RegisterGameTypes();
        engine::SdlPlatformDesc desc;
        desc.window.width = ViewportWidth();
        desc.window.height = ViewportHeight();
        platform = std::make_unique<engine::SdlPlatform>(desc);
        engine_ = std::make_unique<engine::Engine>(engine::EngineDesc{platform.get(), "/content", {}});
        // The local game services, kept beside the preferences as on the desktop: a won stage
        // synchronises its record through them.
        game::UseLocalGameServices(engine::Prefs::Path().parent_path() / "services.sqlite", "");
        char* scene = SceneFromAddress();
        std::string first = scene;
        free(scene);
        if (first.empty())
            engine::SceneManager::LoadScene(0);
        else
            engine::SceneManager::LoadScene(first);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview: %s\n", e.what());
        return;
    }
    engine::BrowserMainLoop::Run(Frame);
}

}  // namespace

// What the page's tests read: frames run and presented, when the first was presented (ms since
// the page began loading), the frame rate asked for and the recent frames' start times.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_debug_state() {
    static std::string json;
    json = "{\"frames\":" + std::to_string(engine::Time::frameCount) +
           ",\"presented\":" + std::to_string(platform ? platform->framesPresented() : 0) +
           ",\"firstFrameMs\":" + std::to_string(firstFrameMs) +
           ",\"targetFrameRate\":" + std::to_string(engine::Application::targetFrameRate) +
           ",\"frameStarts\":[";
    const auto& starts = engine::BrowserMainLoop::recentFrameStarts();
    for (size_t i = 0; i < starts.size(); ++i) json += (i ? "," : "") + std::to_string(starts[i]);
    json += "]}";
    return json.c_str();
}

// The stage records as the game reads them from its store, each with the score line the stage lists
// show under it once cleared (empty before): [{"stage": "Stage101", "cleared": true, "scoreLine": ...}].
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_stage_records() {
    static std::string json;
    nlohmann::json list = nlohmann::json::array();
    for (const game::StageInfo& record :
         game::SaveAndLoad::LoadDeserializedList<game::StageInfo>(game::SaveAndLoad::STAGE_INFO_LIST_KEY))
        list.push_back({{"stage", record.GetStageName().value_or("")},
                        {"cleared", record.GetIsCleared()},
                        {"scoreLine", record.GetIsCleared() ? game::StageListRules::ScoreLine(record) : ""}});
    json = list.dump();
    return json.c_str();
}

int main() {
    // Every database beside the preferences (and the preferences) is kept across reloads.
    engine::BrowserStorage::SaveAfterEverySqliteCommit();
    engine::BrowserStorage::Mount(engine::Prefs::DefaultPath().parent_path(), Start);
    return 0;
}
