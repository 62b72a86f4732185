/*
 * Applies the layer checks twice over: to the real source tree, which must come out without
 * findings, and to small trees written to a temporary folder, where each expected message is
 * spelled out. The first half fails when code or doc drift apart, the second when the checker
 * itself stops noticing a broken rule. The fixture's tests call Doc first to write and read a
 * small set of tables, then write files that break them, except the last, which writes a doc
 * without tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/layers/IncludeRules.h"
#include "tests/support/TempDir.h"

namespace quadview::layers {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;

// The real tree, read by the tests without the fixture; the others stay within their temporary
// folder.
const fs::path SOURCE = QV_SOURCE_DIR;

// Puts each finding on a line of its own in the failure message; an empty list gives an empty
// string.
std::string Show(const Violations& found) {
    std::string text;
    for (const std::string& v : found) text += "\n  " + v;
    return text;
}

TEST(IncludeRules, TheSourceTreeKeepsTheLayersOfItsDoc) {
    Layers layers = ReadLayers(SOURCE / "docs/layers.md");
    Violations found = CheckIncludes(SOURCE, layers);
    EXPECT_TRUE(found.empty()) << "includes against docs/layers.md:" << Show(found);
    Violations links = CheckGameLibraries(SOURCE, layers);
    EXPECT_TRUE(links.empty()) << "game libraries against docs/layers.md:" << Show(links);
}

// CheckIncludes reports files, so a new folder without any .h or .cpp file would pass it. This
// test goes by the folders themselves, and only those directly under game/.
TEST(IncludeRules, EveryGameFolderIsAFloorOfTheDoc) {
    Layers layers = ReadLayers(SOURCE / "docs/layers.md");
    for (const auto& entry : fs::directory_iterator(SOURCE / "game")) {
        if (!entry.is_directory())
            continue;
        const std::string folder = "game/" + entry.path().filename().string();
        EXPECT_NE(std::find(layers.gameFolders.begin(), layers.gameFolders.end(), folder),
                  layers.gameFolders.end())
            << folder << " has no row in docs/layers.md";
    }
    // ReadLayers throws on an empty list, so back() has an element to return.
    EXPECT_EQ(layers.gameFolders.back(), "game/common");
}

// Pins the rules themselves: loosening the doc to let an include through would satisfy the tree
// check but fail here.
TEST(IncludeRules, TheDocStatesTheRulesOfTheParts) {
    Layers layers = ReadLayers(SOURCE / "docs/layers.md");
    // An empty list lets the engine include nothing but itself; at() throws if the row is gone.
    EXPECT_TRUE(layers.parts.at("engine/").empty());
    EXPECT_THAT(layers.parts.at("game/"), ::testing::ElementsAre("engine/"));
    EXPECT_EQ(layers.engineFolders.front(), "engine/runtime");
    EXPECT_EQ(layers.engineFolders.back(), "engine/core");
}

// A tree of a few files, each breaking one rule, checked against a small doc of the same form.
class IncludeRulesFixture : public ::testing::Test {
protected:
    engine::testing::TempDir tree;

    void Write(const std::string& path, const std::string& text) {
        // An output stream does not create folders, so they are made first. The temporary stream
        // closes at the end of its statement, which leaves the file complete before a check reads
        // it.
        fs::create_directories((tree.path() / path).parent_path());
        std::ofstream(tree.path() / path) << text;
    }
    // The order gives gl, render and core the indexes 0, 1 and 2, and stage, puzzle and common the
    // same. engine/render/gl lies inside engine/render yet above it, so the longest match matters.
    Layers Doc() {
        Write("docs/layers.md",
              "# Layers\n\n## The parts, top to bottom\n\n| part | what | may include |\n|---|---|---|\n"
              "| `tools/` | leaves | `game/`, `engine/` |\n| `game/` | the game | `engine/` |\n"
              "| `engine/` | the engine | itself only |\n\n## Engine folders, top to bottom\n\n"
              "| folder | what |\n|---|---|\n| `engine/render/gl` | GL |\n| `engine/render` | data |\n"
              "| `engine/core` | ground |\n\n## Game folders, top to bottom\n\n| folder | library | what |\n"
              "|---|---|---|\n| `game/stage` | `qv_stage` | the flow |\n| `game/puzzle` | `qv_puzzle` | the "
              "model |\n"
              "| `game/common` | `qv_common` | the floor |\n");
        return ReadLayers(tree.path() / "docs/layers.md");
    }
};

TEST_F(IncludeRulesFixture, NamesEachIncludeThatBreaksARule) {
    Layers layers = Doc();
    // Only the text of the includes is read, so Ref.h need not exist. The second line reaches up
    // from core to render.
    Write("engine/core/Object.h", "#include \"engine/core/Ref.h\"\n#include \"engine/render/Camera.h\"\n");
    Write("engine/render/Camera.h",
          "#include <vector>\n#include \"engine/core/Object.h\"\n#include \"game/Rules.h\"\n");
    // The top engine folder may include its own files and those below, so this file adds no
    // finding.
    Write("engine/render/gl/Gl.cpp",
          "#include \"engine/render/Camera.h\"\n#include \"engine/render/gl/Gl.h\"\n");
    // The odd spacing checks that indented directives and a gap after the hash are still
    // recognised.
    Write("engine/render/Sprite.cpp", "  #  include \"engine/render/gl/Gl.h\"\n");
    // No table row holds engine/sound, so the file is reported without a line number, and its
    // include of core adds nothing.
    Write("engine/sound/Mixer.h", "#include \"engine/core/Object.h\"\n");
    // The first include is allowed although gl is the top engine folder, since folder order does
    // not apply between parts. The second goes against the list of game/.
    Write("game/common/Rules.h", "#include \"engine/render/gl/Gl.h\"\n#include \"tools/Gen.h\"\n");
    Write("game/puzzle/Goal.cpp", "#include \"game/common/Rules.h\"\n#include \"game/stage/Flow.h\"\n");
    Write("game/stage/Flow.h", "#include \"game/puzzle/Goal.h\"\n#include \"game/menu/Menu.h\"\n");
    Write("game/Loose.h", "#include \"game/common/Rules.h\"\n");
    // tools/ may include both other parts and has no ordered folders, so nothing is reported.
    Write("tools/Gen.cpp", "#include \"game/common/Rules.h\"\n#include \"engine/core/Object.h\"\n");
    // Directory iteration has no fixed order, so neither have the findings. The matcher also fails
    // on an extra one, which covers the files that must stay silent.
    EXPECT_THAT(
        CheckIncludes(tree.path(), layers),
        UnorderedElementsAre(
            "engine/core/Object.h:2: includes \"engine/render/Camera.h\": engine/render lies above "
            "engine/core",
            "engine/render/Camera.h:3: includes \"game/Rules.h\": engine/ may not include game/",
            "game/puzzle/Goal.cpp:2: includes \"game/stage/Flow.h\": game/stage lies above game/puzzle",
            "game/stage/Flow.h:2: includes \"game/menu/Menu.h\": no game folder of docs/layers.md holds it",
            "game/Loose.h: lies in no game folder of docs/layers.md",
            "engine/render/Sprite.cpp:1: includes \"engine/render/gl/Gl.h\": engine/render/gl lies above "
            "engine/render",
            "engine/sound/Mixer.h: lies in no engine folder of docs/layers.md",
            "game/common/Rules.h:2: includes \"tools/Gen.h\": game/ may not include tools/"));
}

TEST_F(IncludeRulesFixture, NamesEachGameLibraryThatBreaksAFloor) {
    Layers layers = Doc();
    // Links one floor down and to a library the table does not know; neither is a finding.
    Write("game/stage/CMakeLists.txt",
          "# the flow (links qv_puzzle)\nadd_library(qv_stage STATIC Flow.cpp)\n"
          "target_link_libraries(qv_stage PUBLIC qv_puzzle qv_engine_core)\n");
    // Breaks four rules in one file, with calls spread over lines. qv_common, one floor below, is
    // the only link here that is allowed.
    Write("game/puzzle/CMakeLists.txt",
          "add_library(qv_puzzle STATIC\n  Goal.cpp\n  ../stage/Flow.cpp\n)\n"
          "target_link_libraries(qv_puzzle PUBLIC qv_common\n  qv_stage PRIVATE qv_puzzle)\n"
          "set_property(TARGET qv_puzzle PROPERTY LINK_INTERFACE_MULTIPLICITY 3)\n");
    // The wrong library name ends the checks for this folder, so it gives a single finding.
    Write("game/common/CMakeLists.txt", "add_library(qv_base STATIC Rules.cpp)\n");
    EXPECT_THAT(
        CheckGameLibraries(tree.path(), layers),
        UnorderedElementsAre(
            "game/puzzle/CMakeLists.txt: sets LINK_INTERFACE_MULTIPLICITY, which only a cycle of libraries "
            "needs",
            "game/puzzle/CMakeLists.txt: qv_puzzle compiles ../stage/Flow.cpp, from outside game/puzzle",
            "game/puzzle/CMakeLists.txt: qv_puzzle links qv_stage, of game/stage, above it",
            "game/puzzle/CMakeLists.txt: qv_puzzle links qv_puzzle, of game/puzzle, its own floor",
            "game/common/CMakeLists.txt: builds one library, qv_common"));
}

TEST_F(IncludeRulesFixture, ADocWithoutItsTablesIsRefused) {
    // This doc opens but holds no rows, so it passes the loop and is refused by the final check
    // for empty tables; the missing file below already fails on opening.
    Write("docs/layers.md", "# Layers\n\nNo tables yet.\n");
    EXPECT_THROW(ReadLayers(tree.path() / "docs/layers.md"), std::runtime_error);
    EXPECT_THROW(ReadLayers(tree.path() / "docs/missing.md"), std::runtime_error);
}

}  // namespace
}  // namespace quadview::layers
