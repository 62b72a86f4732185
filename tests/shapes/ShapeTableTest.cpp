/*
 * Feeds broken shape definitions to the table loader and compares the whole error message, so
 * file, row and offending value must all be named. Each case puts its items into an otherwise
 * complete table file in a directory of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/shapes/ShapeTable.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

struct BrokenTable {
    const char* what;
    const char* items;  // the "items" of a table of class "BoxColliderItem"
    const char* error;  // what the error says after the file's path
};

// A wrong member is reported by the item's index, the other errors by its name. Points count from
// 0, so "point 1" is the second pair.
const BrokenTable kBroken[] = {
    {"a misspelt member", R"([{"name": "Box", "scalingType": "OVERALL", "kind": "stadium", "outlines": []}])",
     ": item 0: unknown member \"outlines\"; the members here are name, scalingType, kind, outline"},
    {"an unknown scaling type", R"([{"name": "Box", "scalingType": "WIDE", "kind": "stadium"}])",
     ": item \"Box\": \"scalingType\" is \"WIDE\", not OVERALL, VERTICAL or HORIZONTAL"},
    {"a point that is no pair", R"([{"name": "Box", "scalingType": "OVERALL", "kind": "polygon",
                                    "outline": [["0", "0"], ["w"]]}])",
     ": item \"Box\": point 1: is [\"w\"], expected two coordinates [\"x\", \"y\"]"},
    {"a coordinate that is no sum", R"([{"name": "Box", "scalingType": "OVERALL", "kind": "polygon",
                                        "outline": [["0", "0"], ["2w", "h"]]}])",
     ": item \"Box\": point 1: coordinate \"2w\": \"2w\" is not a number, w, h, w/2 or h/2"},
    {"an outline of one point", R"([{"name": "Box", "scalingType": "OVERALL", "kind": "polyline",
                                    "outline": [["0", "0"]]}])",
     ": item \"Box\": an outline needs at least two points"},
};

TEST(ShapeTableTest, ABrokenDefinitionNamesTheFileTheRowAndTheValue) {
    for (const BrokenTable& c : kBroken) {
        SCOPED_TRACE(c.what);
        engine::testing::TempDir dir;
        const auto file = dir.path() / "BoxColliderItem.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader reads it.
        std::ofstream(file)
            << R"({"class": "BoxColliderItem", "hitOffset": 0.0625, "hitPadding": 0.125, "items": )"
            << c.items << "}";
        try {
            LoadShapeTable(dir.path());
            // Reached only if loading throws nothing. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), file.string() + c.error);
        }
    }
}

}  // namespace
}  // namespace game
