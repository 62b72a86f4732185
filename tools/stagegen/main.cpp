// quadview-stagegen [--content DIR] [--designs DIR] [--shapes DIR] [STAGE...]
// Derives each stage's goal file (content/Stages/<Stage>.txt) from its solid in content-src/stages/.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "tools/stagegen/StageDesign.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path content = fs::path(QV_SOURCE_DIR) / "content";
    fs::path designs = fs::path(QV_SOURCE_DIR) / "content-src" / "stages";
    fs::path shapes = fs::path(QV_SOURCE_DIR) / "content" / "Shapes";
    std::vector<std::string> stages;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc)
            content = argv[++i];
        else if (arg == "--designs" && i + 1 < argc)
            designs = argv[++i];
        else if (arg == "--shapes" && i + 1 < argc)
            shapes = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            stages.push_back(arg);
        else {
            std::cerr
                << "usage: quadview-stagegen [--content DIR] [--designs DIR] [--shapes DIR] [STAGE...]\n";
            return 2;
        }
    }
    engine::SetLogToStderr(false);
    engine::RegisterResourceTypes();
    try {
        engine::Resources::SetRoot(content);
        if (stages.empty()) {
            for (const auto& entry : fs::directory_iterator(designs)) {
                std::string stem = entry.path().stem().string();
                if (entry.path().extension() == ".json" && stem.find('.') == std::string::npos)
                    stages.push_back(stem);
            }
            std::sort(stages.begin(), stages.end());
        }
        tools::ItemLibrary items(tools::LoadShapeTable(shapes));
        fs::create_directories(content / "Stages");
        for (const std::string& stage : stages) {
            fs::path file = designs / (stage + ".json");
            std::ifstream in(file);
            if (!in)
                throw std::runtime_error("no design " + file.string());
            std::vector<tools::PlacedItem> placements;
            try {
                placements = tools::ProjectDesign(nlohmann::json::parse(in), items);
            } catch (const std::exception& e) {
                throw std::runtime_error(file.string() + ": " + e.what());
            }
            std::ofstream(content / "Stages" / (stage + ".txt"), std::ios::binary)
                << tools::GoalFileText(placements, items);
            std::cout << stage << ": goal views drawn with " << placements.size() << " items\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
