// quadview-stagegen [--content DIR] [--designs DIR] [--shapes DIR] [STAGE...]
// Derives each stage's goal file (content/Stages/<Stage>.txt), scene (content/Scenes/<Stage>.json) and
// the mesh of its solid's faces (content/Meshes/<Stage> Solid.json) from its design in
// content-src/stages/ and the stage template scene.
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
#include "tools/stagegen/SolidDrawing.h"
#include "tools/stagegen/StageDesign.h"
#include "tools/stagegen/StageScene.h"

namespace fs = std::filesystem;

// Loads the shapes, template and cover once, then handles the stages one by one. Returns 0 on
// success, 1 when anything throws and 2 for a wrong command line. The first failing stage ends the
// run: files of earlier stages stay written, later stages are not reached.
int main(int argc, char** argv) {
    fs::path content = fs::path(QV_SOURCE_DIR) / "content";
    fs::path designs = fs::path(QV_SOURCE_DIR) / "content-src" / "stages";
    // Set apart from `content`: giving --content alone still reads the shapes from the source
    // tree.
    fs::path shapes = fs::path(QV_SOURCE_DIR) / "content" / "Shapes";
    std::vector<std::string> stages;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without its value, fails the i + 1 < argc test, and as it starts
        // with '-' it ends at the usage text rather than being taken for a stage.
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
        // No names means every .json file in the design folder. They are sorted because
        // directory_iterator promises no order; names given on the command line keep theirs.
        if (stages.empty()) {
            for (const auto& entry : fs::directory_iterator(designs)) {
                if (entry.path().extension() == ".json")
                    stages.push_back(entry.path().stem().string());
            }
            std::sort(stages.begin(), stages.end());
        }
        // The same rows serve the item library and the solids' drawing, so goal views and world 1
        // use the same outlines.
        const std::vector<game::ShapeRow> rows = game::LoadShapeTable(shapes);
        game::ItemLibrary items(rows);
        const fs::path templateFile = content / "Scenes" / "Puzzle Stage Template.json";
        std::ifstream templateIn(templateFile);
        if (!templateIn)
            throw std::runtime_error("no stage template scene " + templateFile.string());
        const auto stageTemplate = nlohmann::ordered_json::parse(templateIn);
        const fs::path coverFile = content / "prefabs" / "Scene Loading Canvas.json";
        std::ifstream coverIn(coverFile);
        if (!coverIn)
            throw std::runtime_error("no loading cover " + coverFile.string());
        const auto loadingCanvas = nlohmann::ordered_json::parse(coverIn);
        // Only "Stages" may need creating here: the template was just read from "Scenes", so that
        // folder exists.
        fs::create_directories(content / "Stages");
        for (const std::string& stage : stages) {
            fs::path file = designs / (stage + ".json");
            std::ifstream in(file);
            if (!in)
                throw std::runtime_error("no design " + file.string());
            std::vector<game::PlacedItem> placements;
            nlohmann::ordered_json scene, mesh;
            // Projection, scene and mesh are all made before a file of this stage is opened, so a
            // design that fails in them leaves the stage's earlier files as they were. The catch
            // puts the design's path in front of the reason.
            try {
                const auto design = nlohmann::json::parse(in);
                placements = tools::ProjectDesign(design, items);
                scene = tools::StageScene(stage, design, stageTemplate, rows, loadingCanvas);
                mesh = tools::SolidMesh(design, rows);
            } catch (const std::exception& e) {
                throw std::runtime_error(file.string() + ": " + e.what());
            }
            // Binary mode keeps line feeds as they are, so the output has the same bytes on every
            // platform.
            std::ofstream(content / "Stages" / (stage + ".txt"), std::ios::binary)
                << tools::GoalFileText(placements, items);
            std::ofstream(content / "Scenes" / (stage + ".json"), std::ios::binary)
                << tools::SceneFileText(scene);
            // A design without solids gives no vertices and so no file, in step with StageScene,
            // which then names no mesh.
            if (!mesh.at("vertices").empty()) {
                fs::create_directories(content / "Meshes");
                std::ofstream(content / (tools::SolidMeshPath(stage) + ".json"), std::ios::binary)
                    << tools::MeshFileText(mesh);
            }
            std::cout << stage << ": goal views drawn with " << placements.size()
                      << " items; scene written\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
