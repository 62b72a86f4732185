/*
 * Runs the include checker twice over: on the real source tree with its own document, where no
 * violation may turn up, and on small made-up trees that break the rules on purpose. The fixture
 * writes its files into a temporary directory, together with a document of the same form as the
 * real one, and compares the exact messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/layers/IncludeRules.h"
#include "tests/support/TempDir.h"

namespace quadview::layers {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;

const fs::path SOURCE = QV_SOURCE_DIR;

// Puts each violation on a line of its own, so a failing run lists every include to be mended and
// not just a count.
std::string Show(const Violations& found) {
    std::string text;
    for (const std::string& v : found) text += "\n  " + v;
    return text;
}

TEST(IncludeRules, TheSourceTreeKeepsTheLayersOfItsDoc) {
    Layers layers = ReadLayers(SOURCE / "docs/layers.md");
    Violations found = CheckIncludes(SOURCE, layers);
    EXPECT_TRUE(found.empty()) << "includes against docs/layers.md:" << Show(found);
}

// Guards against a reading that succeeds but yields the wrong tables, which would make the check
// of the tree mean little. at() throws when a part is absent, and this fails the test as well.
TEST(IncludeRules, TheDocStatesTheRulesOfTheParts) {
    Layers layers = ReadLayers(SOURCE / "docs/layers.md");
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
        // An ofstream does not create folders, so the parent is made first. The stream is a
        // temporary and closes at the end of its statement, so the text is on disk before anything
        // reads it.
        fs::create_directories((tree.path() / path).parent_path());
        std::ofstream(tree.path() / path) << text;
    }
    // Lists the nested engine/render/gl above engine/render, so files below gl must be matched to
    // the longer name to get the right layer.
    Layers Doc() {
        Write("docs/layers.md",
              "# Layers\n\n## The parts, top to bottom\n\n| part | what | may include |\n|---|---|---|\n"
              "| `tools/` | leaves | `game/`, `engine/` |\n| `game/` | the game | `engine/` |\n"
              "| `engine/` | the engine | itself only |\n\n## Engine folders, top to bottom\n\n"
              "| folder | what |\n|---|---|\n| `engine/render/gl` | GL |\n| `engine/render` | data |\n"
              "| `engine/core` | ground |\n");
        return ReadLayers(tree.path() / "docs/layers.md");
    }
};

// Some included headers, such as engine/core/Ref.h, are never written: targets are judged by their
// path and need not exist. The tree gives five violations, compared in any order. Including
// downwards, the own folder or <vector> adds none, and neither does Gen.cpp, whose part may use
// both game/ and engine/.
TEST_F(IncludeRulesFixture, NamesEachIncludeThatBreaksARule) {
    Layers layers = Doc();
    Write("engine/core/Object.h", "#include \"engine/core/Ref.h\"\n#include \"engine/render/Camera.h\"\n");
    Write("engine/render/Camera.h",
          "#include <vector>\n#include \"engine/core/Object.h\"\n#include \"game/Rules.h\"\n");
    Write("engine/render/gl/Gl.cpp",
          "#include \"engine/render/Camera.h\"\n#include \"engine/render/gl/Gl.h\"\n");
    // Indented and with spaces after the # sign, to show that this spelling is caught too.
    Write("engine/render/Sprite.cpp", "  #  include \"engine/render/gl/Gl.h\"\n");
    // The folder is missing from the table, so the file itself is reported, while its include of
    // engine/core adds no second message.
    Write("engine/sound/Mixer.h", "#include \"engine/core/Object.h\"\n");
    Write("game/Rules.h", "#include \"engine/render/gl/Gl.h\"\n#include \"tools/Gen.h\"\n");
    Write("tools/Gen.cpp", "#include \"game/Rules.h\"\n#include \"engine/core/Object.h\"\n");
    EXPECT_THAT(
        CheckIncludes(tree.path(), layers),
        UnorderedElementsAre(
            "engine/core/Object.h:2: includes \"engine/render/Camera.h\": engine/render lies above "
            "engine/core",
            "engine/render/Camera.h:3: includes \"game/Rules.h\": engine/ may not include game/",
            "engine/render/Sprite.cpp:1: includes \"engine/render/gl/Gl.h\": engine/render/gl lies above "
            "engine/render",
            "engine/sound/Mixer.h: lies in no engine folder of docs/layers.md",
            "game/Rules.h:2: includes \"tools/Gen.h\": game/ may not include tools/"));
}

// Two different failures give the same exception type: a document that can be read but has no
// rows, and one that cannot be opened.
TEST_F(IncludeRulesFixture, ADocWithoutItsTablesIsRefused) {
    Write("docs/layers.md", "# Layers\n\nNo tables yet.\n");
    EXPECT_THROW(ReadLayers(tree.path() / "docs/layers.md"), std::runtime_error);
    EXPECT_THROW(ReadLayers(tree.path() / "docs/missing.md"), std::runtime_error);
}

}  // namespace
}  // namespace quadview::layers
