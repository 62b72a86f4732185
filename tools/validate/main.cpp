// quadview-validate [--content DIR] [--designs DIR] [--shapes DIR] [--solution] [STAGE...]
// quadview-validate [--content DIR] --goal FILE --shelf "ITEM NAME=COUNT;..." [--solution]
// Proves stages solvable with their shelves: one line per stage, exit 1 when any stage is unsolvable
// or fails to load, 2 on a usage error.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "tools/validate/StageValidator.h"

namespace fs = std::filesystem;

namespace {
int Usage() {
    std::cerr
        << "usage: quadview-validate [--content DIR] [--designs DIR] [--shapes DIR] [--solution] [STAGE...]\n"
           "       quadview-validate [--content DIR] --goal FILE --shelf \"ITEM NAME=COUNT;...\" "
           "[--solution]\n";
    return 2;
}

void PrintSolution(const tools::StageReport& report) {
    for (const auto& p : report.solution.placements) std::cout << "  " << p.Describe() << "\n";
}
}  // namespace

int main(int argc, char** argv) {
    fs::path content = fs::path(QV_SOURCE_DIR) / "content";
    fs::path designs;
    fs::path shapes;
    std::string goalFile;
    std::string shelf;
    bool hasShelf = false;
    bool showSolution = false;
    std::vector<std::string> stages;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--content" && hasValue)
            content = argv[++i];
        else if (arg == "--designs" && hasValue)
            designs = argv[++i];
        else if (arg == "--shapes" && hasValue)
            shapes = argv[++i];
        else if (arg == "--goal" && hasValue)
            goalFile = argv[++i];
        else if (arg == "--shelf" && hasValue)
            shelf = argv[++i], hasShelf = true;
        else if (arg == "--solution")
            showSolution = true;
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else
            stages.push_back(arg);
    }
    if (goalFile.empty() != !hasShelf || (!goalFile.empty() && !stages.empty()))
        return Usage();
    // The stage sidecars live beside the content, in content-src; the shape rows are content.
    if (designs.empty())
        designs = content / ".." / "content-src" / "stages";
    if (shapes.empty())
        shapes = content / "Shapes";

    engine::SetLogToStderr(false);
    engine::RegisterResourceTypes();
    bool allOk = true;
    auto report = [&](const tools::StageReport& r) {
        std::cout << r.line << "\n";
        if (showSolution)
            PrintSolution(r);
        allOk = allOk && r.ok;
    };
    try {
        engine::Resources::SetRoot(content);
        tools::ItemLibrary items(tools::LoadShapeTable(shapes));
        if (!goalFile.empty()) {
            std::string stage = fs::path(goalFile).stem().string();
            std::ifstream in(goalFile, std::ios::binary);
            if (!in) {
                std::cout << stage << ": cannot read the goal file " << goalFile << "\n";
                return 1;
            }
            std::stringstream text;
            text << in.rdbuf();
            tools::StageOffer offer;
            try {
                offer.shelf = tools::ParseShelf(shelf);
            } catch (const std::exception& e) {
                std::cout << stage << ": " << e.what() << "\n";
                return 1;
            }
            report(tools::ValidateStage(stage, text.str(), goalFile, offer, items));
            return allOk ? 0 : 1;
        }
        if (stages.empty()) {
            for (const auto& entry : fs::directory_iterator(content / "Stages")) {
                if (entry.path().extension() == ".txt")
                    stages.push_back(entry.path().stem().string());
            }
            std::sort(stages.begin(), stages.end());
        }
        for (const std::string& stage : stages) {
            const std::string path = "Stages/" + stage;
            try {
                if (stage.find_first_of("/\\") != std::string::npos ||
                    stage.find("..") != std::string::npos) {
                    throw std::runtime_error("a stage is named without folders (\"Stage101\")");
                }
                auto text = engine::Resources::Load<engine::TextAsset>(path);
                if (!text)
                    throw std::runtime_error("no goal file " + path);
                tools::StageOffer offer = tools::ReadShelfSidecar(designs / (stage + ".shelf.json"));
                report(tools::ValidateStage(stage, text->text, path, offer, items));
            } catch (const std::exception& e) {
                std::cout << stage << ": " << e.what() << "\n";
                allOk = false;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return allOk ? 0 : 1;
}
