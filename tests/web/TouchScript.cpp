// Plays a stage headless with the autoplay (the validator's solution) at a given screen size and
// writes every frame's pointer action as JSON, for the browser test to replay as touches:
//   quadview-touch-script CONTENT_DIR SCENE WIDTH HEIGHT OUT.json
//   {"width":540,"height":960,"steps":[["press",x,y],["none"],["move",x,y],...,["release",x,y]]}
// x and y are CSS pixels of the page: origin at the top left, y down.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/StageAutoplay.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shapes/ShapeTable.h"
#include "tests/support/TempDir.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: quadview-touch-script CONTENT_DIR SCENE WIDTH HEIGHT OUT.json\n");
        return 2;
    }
    try {
        const std::filesystem::path content = argv[1];
        engine::testing::TempDir saves;
        engine::HeadlessPlatform platform;
        game::RegisterGameTypes();
        engine::Engine engine({&platform, content, saves.path() / "prefs.sqlite"});
        engine::Screen::width = std::stoi(argv[3]);
        engine::Screen::height = std::stoi(argv[4]);
        engine::SceneManager::LoadScene(argv[2]);
        game::StageAutoplay autoplay(engine, game::ItemLibrary(game::LoadShapeTable(content / "Shapes")),
                                     game::StageAutoplay::DEFAULT_FRAME_BUDGET);
        std::vector<game::FingerStep> steps;
        autoplay.RecordInto(&steps);
        autoplay.Play();

        using Kind = game::FingerStep::Kind;
        nlohmann::json out = {{"width", engine::Screen::width}, {"height", engine::Screen::height}};
        nlohmann::json& list = out["steps"] = nlohmann::json::array();
        for (const game::FingerStep& s : steps) {
            if (s.kind == Kind::NONE) {
                list.push_back({"none"});
                continue;
            }
            const char* name = s.kind == Kind::PRESS ? "press" : s.kind == Kind::MOVE ? "move" : "release";
            list.push_back({name, s.at.x, static_cast<float>(engine::Screen::height) - s.at.y});
        }
        std::ofstream file(argv[5]);
        file << out.dump() << "\n";
        if (!file.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[5]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview-touch-script: %s\n", e.what());
        return 1;
    }
}
