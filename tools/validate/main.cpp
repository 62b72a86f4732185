// quadview-validate [--content DIR] [--shapes DIR] [--solution] [STAGE...]
// quadview-validate [--content DIR] --goal FILE --shelf "ITEM NAME=COUNT;..." [--solution]
// Loads each stage scene headless, checks what it loads and proves it solvable with the shelf it holds:
// one line per stage, exit 1 when any stage is unsolvable or fails to load, 2 on a usage error.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "game/registry/ComponentRegistry.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ItemLibrary.h"
#include "tools/validate/StageValidator.h"

namespace fs = std::filesystem;

namespace {
// Returns the exit code 2 so that main can print the text and leave in one statement.
int Usage() {
    std::cerr << "usage: quadview-validate [--content DIR] [--shapes DIR] [--solution] [STAGE...]\n"
                 "       quadview-validate [--content DIR] --goal FILE --shelf \"ITEM NAME=COUNT;...\" "
                 "[--solution]\n";
    return 2;
}

// Prints nothing for a stage without placements, such as one that failed to load or one that ends
// by questions.
void PrintSolution(const tools::StageReport& report) {
    for (const auto& p : report.solution.placements) std::cout << "  " << p.Describe() << "\n";
}

// The engine the stages load on keeps its preferences in a folder of its own, gone at the end.
class ScratchFolder {
public:
    // mkdtemp replaces the XXXXXX in place with a unique ending and creates the folder, so it
    // needs a writable string, and path_ is set only afterwards.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quadview-validate-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder under " +
                                     fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code form is used because an exception leaving a destructor would end the
        // program; a folder that cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};
}  // namespace

// Runs in one of two modes: a goal file with a shelf given as text, which needs no engine, or
// stage scenes loaded one after another on a single headless engine. Both report through the same
// lambda.
int main(int argc, char** argv) {
    fs::path content = fs::path(QV_SOURCE_DIR) / "content";
    fs::path shapes;
    std::string goalFile;
    std::string shelf;
    bool hasShelf = false;
    bool showSolution = false;
    std::vector<std::string> stages;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that lacks its value fails its own test, falls through to the dash test and
        // ends in Usage. A value is taken as it stands, even if it begins with a dash.
        bool hasValue = i + 1 < argc;
        if (arg == "--content" && hasValue)
            content = argv[++i];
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
    // --goal and --shelf must come together or not at all: with only a goal file the test is false
    // != true, a usage error. hasShelf is kept apart from the text so that an empty shelf can
    // still be given. Stage names cannot be mixed with a goal file.
    if (goalFile.empty() != !hasShelf || (!goalFile.empty() && !stages.empty()))
        return Usage();
    // Worked out after the loop, so that --content counts wherever it stands among the arguments.
    if (shapes.empty())
        shapes = content / "Shapes";

    // Keeps the engine's log out of the output, which is meant to be one line per stage.
    engine::SetLogToStderr(false);
    engine::RegisterResourceTypes();
    bool allOk = true;
    // One failed stage makes allOk false for good, while the stages after it are still checked and
    // printed.
    auto report = [&](const tools::StageReport& r) {
        std::cout << r.line << "\n";
        if (showSolution)
            PrintSolution(r);
        allOk = allOk && r.ok;
    };
    try {
        // Set before items are used, because item files are looked up under this root.
        engine::Resources::SetRoot(content);
        game::ItemLibrary items(game::LoadShapeTable(shapes));
        if (!goalFile.empty()) {
            // The file name without its extension stands for the stage in the report:
            // Stages/Stage101.txt gives Stage101.
            std::string stage = fs::path(goalFile).stem().string();
            std::ifstream in(goalFile, std::ios::binary);
            if (!in) {
                std::cout << stage << ": cannot read the goal file " << goalFile << "\n";
                return 1;
            }
            std::stringstream text;
            text << in.rdbuf();
            // Only the shelf is filled in; enabled keeps its default, so all three goal worlds
            // count.
            tools::StageOffer offer;
            try {
                offer.shelf = game::ParseShelf(shelf);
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
            // A directory is listed in no fixed order, and sorting makes the output the same on
            // each run. The order is that of text, so Stage10 comes before Stage2.
            std::sort(stages.begin(), stages.end());
        }
        // Game types are registered before the engine starts loading scenes, which are made of
        // them.
        game::RegisterGameTypes();
        // Declared before the platform and the engine so that it is destroyed after them: the
        // folder is removed once the engine that keeps its preferences there has gone.
        ScratchFolder scratch;
        engine::HeadlessPlatform platform;
        engine::Engine engine({&platform, content, scratch.path() / "prefs.sqlite"});
        for (const std::string& stage : stages) {
            // Refuses names such as "Old/Stage101" or "..", which could lead the loader to another
            // folder. The stage counts as failed, and the loop goes on with the next one.
            if (stage.find_first_of("/\\") != std::string::npos || stage.find("..") != std::string::npos) {
                std::cout << stage << ": a stage is named without folders (\"Stage101\")\n";
                allOk = false;
                continue;
            }
            report(tools::ValidateStageScene(engine, stage, items));
        }
    } catch (const std::exception& e) {
        // Reached by failures that concern the whole run, such as a shape table that does not
        // load, and not by a single stage, whose errors are already in its report.
        std::cerr << e.what() << "\n";
        return 1;
    }
    return allOk ? 0 : 1;
}
