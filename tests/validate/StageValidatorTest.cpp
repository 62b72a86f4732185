/*
 * Breaks one thing at a time in a copy of the shipped content and checks that validating Stage101
 * reports it, naming the file and the value at fault. Each row of the table holds an edit and the
 * pieces of text its report line must contain. The test copies the content, applies the edit,
 * starts an engine on the copy and only then validates, so the source tree is never changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/registry/ComponentRegistry.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ItemLibrary.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"
#include "tools/validate/StageValidator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::testing::SourceDir;

// Changes the first match only. The file is read whole before the stream truncates it. If the text
// to replace is gone from the content, the assertion fails the test here, and the edit is not
// quietly skipped.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = engine::testing::ReadFile(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    std::ofstream(file, std::ios::binary) << text.replace(at, from.size(), to);
}

// The shipped content with one thing broken, and the error line of Stage101 it must give.
struct BrokenContent {
    const char* what;
    std::function<void(const fs::path& root)> breakIt;
    // Pieces and not the whole line, so a row can leave out details such as a line number. Each
    // piece must occur somewhere in the report.
    std::vector<std::string> expected;  // parts of the report line
};

// Kept relative, because joining an absolute path to root would discard root and the edit would
// land outside the copy.
const fs::path RECTANGLE_TEMPLATE = fs::path("prefabs") / "Items" / "Rectangle Overall.json";
const fs::path RECTANGLE_FILE = fs::path("Items") / "Rectangle Overall.txt";

// Inserted lines go right after a heading, so they belong to that section. "0000 ZZZZ" reads as a
// component at [0, 0] and fails only for its picture, while "00 LNAB" is already refused as wrong
// format.
const BrokenContent kBroken[] = {
    {"a goal component without its picture",
     [](const fs::path& root) {
         Replace(root / "Stages" / "Stage101.txt", "QUAD 1\n", "QUAD 1\n0000 ZZZZ\n");
     },
     {"Stage101: Stages/Stage101: component \"ZZZZ\" at [0, 0] has no picture \"Textures/IC/ZZZZ\""}},
    {"an item component without its picture",
     [](const fs::path& root) { Replace(root / RECTANGLE_FILE, "SIZE 5\n", "SIZE 5\n0000 ZZZZ\n"); },
     {"Stage101: Items/Rectangle Overall: component \"ZZZZ\" at [0, 0] has no picture \"Textures/IC/ZZZZ\""}},
    {"a template naming an item with no file",
     [](const fs::path& root) {
         Replace(root / RECTANGLE_TEMPLATE, "\"itemName\": \"Rectangle Overall\"",
                 "\"itemName\": \"Rectangle Gone\"");
     },
     {"Stage101: no item file \"Items/Rectangle Gone\""}},
    {"a template naming no item",
     [](const fs::path& root) {
         Replace(root / RECTANGLE_TEMPLATE, ",\n        \"itemName\": \"Rectangle Overall\"", "");
     },
     {"Stage101: ", "the item template \"prefabs/Items/Rectangle Overall\" names no item"}},
    {"a broken item file",
     [](const fs::path& root) { Replace(root / RECTANGLE_FILE, "SIZE 2\n", "SIZE 2\n00 LNAB\n"); },
     {"Stage101: Wrong format: Items/Rectangle Overall line ", "\"00 LNAB\""}},
    {"a slot whose template is gone",
     [](const fs::path& root) { fs::remove(root / RECTANGLE_TEMPLATE); },
     {"Stage101: Scenes/Stage101: ", "field 'targetItemObject'",
      "(value: \"prefabs/Items/Rectangle Overall\")"}},
    {"a goal manager naming no goal file",
     [](const fs::path& root) { fs::remove(root / "Stages" / "Stage101.txt"); },
     {"Stage101: the goal manager's stageName \"Stage101\" names no goal file Stages/Stage101"}},
};

TEST(StageValidatorTest, ReportsWhatTheGameWouldFailToLoadNamingTheFileAndValue) {
    game::RegisterGameTypes();
    for (const BrokenContent& c : kBroken) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one breakage from showing up in the next. It is
        // declared before the harness, so it is removed only after the engine has been destroyed.
        engine::testing::TempDir dir;
        const fs::path root = dir.path() / "content";
        fs::copy(SourceDir() / "content", root, fs::copy_options::recursive);
        c.breakIt(root);
        engine::testing::EngineHarness h(root);
        // The shapes come from the same copy, so the item library and the engine work on the same
        // content.
        game::ItemLibrary items(game::LoadShapeTable(root / "Shapes"));
        const StageReport report = ValidateStageScene(*h.engine, "Stage101", items);
        EXPECT_FALSE(report.ok);
        for (const std::string& part : c.expected)
            EXPECT_NE(report.line.find(part), std::string::npos) << report.line;
    }
}

}  // namespace
}  // namespace tools
