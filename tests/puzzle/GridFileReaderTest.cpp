/*
 * Runs small grid texts through GridFileReader::Read and checks what lands in the caller's grids,
 * which error is thrown and what is returned. Each row of the table is one test: Read fills fresh
 * grids, Cells flattens them to strings, and those are compared even after an error, which fixes
 * what earlier lines leave behind. The table runs pass no picture loader, so they need no content
 * folder. The tests after it cover the wording of an error, the bounds checks of a grid and the
 * loading of pictures.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/GridFileReader.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// "grid x y NAME NAME": every non-empty cell of every grid, in grid, x, y order.
std::vector<std::string> Cells(std::span<const ItemComponentCoombination> grids) {
    std::vector<std::string> out;
    for (size_t g = 0; g < grids.size(); ++g) {
        for (int x = 0; x < GRID_POINTS; ++x) {
            for (int y = 0; y < GRID_POINTS; ++y) {
                const auto& list = grids[g].ICBPArray(x, y).ICList;
                if (list.empty())
                    continue;
                // Grid 2 with BBBB at x 5, y 0 becomes "2 5 0 BBBB". Names keep the order of the
                // list, so a swapped or doubled component shows up as a different string.
                std::string cell = std::to_string(g) + " " + std::to_string(x) + " " + std::to_string(y);
                for (const auto& ic : list) cell += " " + ic.ItemComponentName;
                out.push_back(cell);
            }
        }
    }
    return out;
}

struct GrammarCase {
    const char* what;
    GridFileKind kind;
    std::string text;
    std::vector<std::string> cells;  // what is loaded, also when loading stops at an error
    // Without a value, Read must return normally.
    std::optional<GridFileError::Kind> error = std::nullopt;
    // Lines count from 1; 0 goes with no error, the value the test's own variable starts at.
    int errorLine = 0;
    bool missing = false;  // the text holds no file: read as if there were none
};

using K = GridFileError::Kind;
constexpr auto STAGE = GridFileKind::STAGE;
constexpr auto ITEM = GridFileKind::ITEM;

const GrammarCase kCases[] = {
    {"three section lines load three empty goal grids", STAGE, "QUAD 0\nQUAD 1\nQUAD 2\n", {}},
    {"the example file",
     STAGE,
     "QUAD 0\n0000 AAAA\n0001 AAAA BBBB\nQUAD 2\n0500 BBBB\n",
     {"0 0 0 AAAA", "0 0 1 AAAA BBBB", "2 5 0 BBBB"}},
    {"the digit at position 5 selects the grid", STAGE, "QUAD 1\n0307 AAAA\n", {"1 3 7 AAAA"}},
    {"position 4 is not examined", STAGE, "QUAD_1\n0307 AAAA\n", {"1 3 7 AAAA"}},
    {"a section word without the separator has no digit at 5",
     STAGE,
     "QUAD1\n0000 AAAA\n",
     {},
     K::WRONG_FORMAT,
     1},
    {"a section line with a letter at 5",
     STAGE,
     "QUAD 0\n0000 AAAA\nQUAD x\n0101 BBBB\n",
     {"0 0 0 AAAA"},
     K::WRONG_FORMAT,
     3},
    {"the first line must be a section line", STAGE, "0000 AAAA\n", {}, K::WRONG_FORMAT, 1},
    {"an item file's section word is SIZE", ITEM, "QUAD 1\n0000 AAAA\n", {}, K::WRONG_FORMAT, 1},
    {"an empty text is a missing file", STAGE, "", {}, std::nullopt, 0, true},
    {"a lone line feed is an empty first line", STAGE, "\n", {}, K::WRONG_FORMAT, 1},
    {"a data line starts with four digits", STAGE, "QUAD 0\nAB12 CDEF\n", {}, K::WRONG_FORMAT, 2},
    {"item section 3 selects size grid 2", ITEM, "SIZE 3\n0102 AAAA\n", {"2 1 2 AAAA"}},
    {"item sections 1 and 5 are the first and last grids",
     ITEM,
     "SIZE 1\n0000 AAAA\nSIZE 5\n0000 BBBB\n",
     {"0 0 0 AAAA", "4 0 0 BBBB"}},
    {"1010 is the last cell", STAGE, "QUAD 0\n1010 AAAA\n", {"0 10 10 AAAA"}},
    {"1100 is outside the grid",
     STAGE,
     "QUAD 0\n0000 AAAA\n1100 BBBB\n",
     {"0 0 0 AAAA"},
     K::INDEX_OUT_OF_RANGE,
     3},
    {"0011 is outside the grid", STAGE, "QUAD 0\n0011 BBBB\n", {}, K::INDEX_OUT_OF_RANGE, 2},
    {"a stage section 3 selects no grid at its first data line",
     STAGE,
     "QUAD 3\nQUAD 0\nQUAD 3\n0000 AAAA\n",
     {},
     K::INDEX_OUT_OF_RANGE,
     4},
    {"an item section 0 selects no grid", ITEM, "SIZE 0\n0000 AAAA\n", {}, K::INDEX_OUT_OF_RANGE, 2},
    {"an item section 6 with no data is harmless", ITEM, "SIZE 1\n0000 AAAA\nSIZE 6\n", {"0 0 0 AAAA"}},
    {"a five-character piece names its first four", STAGE, "QUAD 0\n0000 AAAAB CCCC\n", {"0 0 0 AAAA CCCC"}},
    {"Windows line endings load the same",
     STAGE,
     "QUAD 0\r\n0000 AAAA\r\n0001 AAAA BBBB\r\nQUAD 2\r\n0500 BBBB\r\n",
     {"0 0 0 AAAA", "0 0 1 AAAA BBBB", "2 5 0 BBBB"}},
    {"two final line breaks leave an empty last line",
     STAGE,
     "QUAD 0\n0000 AAAA\n\n",
     {"0 0 0 AAAA"},
     K::ARGUMENT_OUT_OF_RANGE,
     3},
    {"an empty line in the middle stops loading",
     STAGE,
     "QUAD 0\n0000 AAAA\n\n0101 BBBB\n",
     {"0 0 0 AAAA"},
     K::ARGUMENT_OUT_OF_RANGE,
     3},
    {"without a final line break the last line is whole", STAGE, "QUAD 0\n0000 AAAA", {"0 0 0 AAAA"}},
    {"without a final line break the last component stays",
     STAGE,
     "QUAD 0\n0000 AAAA\n0001 AAAA BBBB",
     {"0 0 0 AAAA", "0 0 1 AAAA BBBB"}},
    {"Windows line endings without the final one", STAGE, "QUAD 0\r\n0000 AAAA", {"0 0 0 AAAA"}},
    {"a byte-order mark is skipped", STAGE, "\xEF\xBB\xBFQUAD 0\n0000 AAAA\n", {"0 0 0 AAAA"}},
    {"a byte-order mark before an item file", ITEM, "\xEF\xBB\xBFSIZE 2\n0000 AAAA", {"1 0 0 AAAA"}},
    {"a byte-order mark alone is a missing file", ITEM, "\xEF\xBB\xBF", {}, std::nullopt, 0, true},
    {"a data line with no names", STAGE, "QUAD 0\n0000\n", {}, K::ARGUMENT_OUT_OF_RANGE, 2},
    {"a data line with an empty name list", STAGE, "QUAD 0\n0000 \n", {}, K::ARGUMENT_OUT_OF_RANGE, 2},
    {"a double space stops after the names before it",
     STAGE,
     "QUAD 0\n0000 AAAA  BBBB\n",
     {"0 0 0 AAAA"},
     K::ARGUMENT_OUT_OF_RANGE,
     2},
    {"a trailing space", STAGE, "QUAD 0\n0000 AAAA \n", {"0 0 0 AAAA"}, K::ARGUMENT_OUT_OF_RANGE, 2},
    {"a short name", STAGE, "QUAD 0\n0000 AAA\n", {}, K::ARGUMENT_OUT_OF_RANGE, 2},
    {"cells and sections repeat and append",
     STAGE,
     "QUAD 0\n0000 AAAA\nQUAD 1\n0000 CCCC\nQUAD 0\n0000 AAAA BBBB\n",
     {"0 0 0 AAAA AAAA BBBB", "1 0 0 CCCC"}},
};

class GridGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(GridGrammarTest, LoadsTheGridsOrStopsWithTheError) {
    const GrammarCase& c = GetParam();
    std::array<ItemComponentCoombination, 5> grids;
    // A stage sees three of the five grids and an item all of them. Cells later reads through the
    // same view, so both use the same grid numbers.
    std::span<ItemComponentCoombination> used(grids.data(), c.kind == STAGE ? 3 : 5);
    std::optional<GridFileError::Kind> error;
    int line = 0;
    bool found = false;
    try {
        // If Read throws, this assignment never happens and found stays false.
        found = GridFileReader::Read(c.text, c.kind, used, "Stages/Test", nullptr);
    } catch (const GridFileError& e) {
        error = e.kind;
        line = e.line;
    }
    // Checked on both paths: after a normal return, error and line still hold their starting
    // values, which equal the defaults of a case.
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(line, c.errorLine);
    EXPECT_EQ(Cells(used), c.cells);
    // After an error the return value does not exist, so it is compared only when Read came back.
    if (!error) {
        EXPECT_EQ(found, !c.missing);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridGrammarTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GrammarCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used and not the descriptive text. A row put in the middle
                             // renumbers the ones after it.
                             return "case" + std::to_string(param.index);
                         });

TEST(GridFileErrorTest, NamesTheKindPathLineAndValue) {
    std::array<ItemComponentCoombination, 3> grids;
    try {
        GridFileReader::Read("QUAD 0\n0000 AAAA\nQUAD x\n", GridFileKind::STAGE, grids, "Stages/Stage101",
                             nullptr);
        FAIL() << "expected a format error";
    } catch (const GridFileError& e) {
        std::string what = e.what();
        // Searching backwards from position 0 can match only at the start, so this tests a prefix,
        // and the message may go on after it.
        EXPECT_EQ(what.rfind("Wrong format: Stages/Stage101 line 3: \"QUAD x\"", 0), 0u) << what;
    }
}

TEST(ItemComponentCoombinationTest, EveryAccessChecksBothBounds) {
    ItemComponentCoombination grid;
    EXPECT_NO_THROW(grid.ICBPArray(10, 10));
    // Each pair puts one coordinate one step outside, at -1 or 11, and leaves the other at 0, so
    // each of the four bounds is tested alone. The first pair is spelled out because bare braces
    // give the list no element type.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {11, 0}, {0, 11}}) {
        EXPECT_THROW(grid.ICBPArray(x, y), std::out_of_range) << x << ", " << y;
    }
}

// Pictures come from "Textures\IC\" + name; a name without a picture still counts by its name.
TEST(GridFileReaderTest, LoadsComponentPicturesFromTheContent) {
    engine::RegisterResourceTypes();
    engine::RegisterRenderTypes();
    // The types and the root have to be in place before Read, because the loader passed to it
    // looks pictures up while the text is being read.
    engine::Resources::SetRoot(engine::testing::SourceDir() / "content");
    std::array<ItemComponentCoombination, 3> grids;
    GridFileReader::Read("QUAD 0\n0000 LNAB ZZZZ\n", GridFileKind::STAGE, grids, "Stages/Test",
                         GridFileReader::LoadComponentTexture);
    const auto& cell = grids[0].ICBPArray(0, 0).ICList;
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(cell.size(), 2u);
    ASSERT_NE(cell[0].ItemComponentImage, nullptr);
    EXPECT_EQ(cell[0].ItemComponentImage->width(), 120);
    EXPECT_EQ(cell[1].ItemComponentImage, nullptr);
    EXPECT_EQ(cell[1].ItemComponentName, "ZZZZ");
    engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
