/*
 * Holds the shipped content to its sources and tests the tools that make it. Item files, component
 * pictures, goal files, scenes and solid meshes are made again in memory and compared with the
 * files under content, and a mismatch names the tool to run. Other tests load every shipped stage
 * and check that it can be solved, its music and its item count; these share one validation pass,
 * cached in ShippedStages. The rest give small designs to StageScene, DrawSolids and ProjectDesign
 * and check the drawings, themes and error texts. The fixture loads shapes, items and templates
 * afresh for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "game/common/SceneNames.h"
#include "game/common/StageName.h"
#include "game/progress/Achievement.h"
#include "game/puzzle/GoalCheck.h"
#include "game/registry/ComponentRegistry.h"
#include "game/scores/ScoreRules.h"
#include "game/shapes/OutlinePieces.h"
#include "game/shapes/ShapeTable.h"
#include "game/solver/ItemLibrary.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"
#include "tools/icgen/ComponentPicture.h"
#include "tools/itemgen/ItemFileText.h"
#include "tools/stagegen/SolidDrawing.h"
#include "tools/stagegen/StageDesign.h"
#include "tools/stagegen/StageScene.h"
#include "tools/validate/StageValidator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using engine::testing::SourceDir;

// The shipped content, read the way the tools read it.
class ContentTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so their initialisers cannot count on the
    // resource root set here and read by full path instead.
    void SetUp() override {
        engine::RegisterResourceTypes();
        engine::Resources::SetRoot(SourceDir() / "content");
    }
    // Drops cached resources so that nothing loaded by one test is still there for the next.
    void TearDown() override { engine::Resources::ClearCache(); }

    std::vector<game::ShapeRow> shapes = game::LoadShapeTable(SourceDir() / "content" / "Shapes");
    // Built from shapes, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    game::ItemLibrary items{shapes};
    // The ordered kind of JSON keeps members as the file has them. Scene text is compared
    // character by character below, so a sorted copy could differ from the shipped file.
    nlohmann::ordered_json stageTemplate = nlohmann::ordered_json::parse(
        ReadFile(SourceDir() / "content" / "Scenes" / "Puzzle Stage Template.json"));
    nlohmann::ordered_json loadingCanvas = nlohmann::ordered_json::parse(
        ReadFile(SourceDir() / "content" / "prefabs" / "Scene Loading Canvas.json"));
};

// The generated content must be regenerated when its sources change.
TEST_F(ContentTest, ItemFilesAreCurrentWithTheShapeDefinitions) {
    // Pins the size of the table, so adding a shape means changing this number. It also keeps the
    // loop from passing unnoticed over a table that loaded empty.
    EXPECT_EQ(shapes.size(), 31u);
    for (const game::ShapeRow& row : shapes) {
        EXPECT_EQ(ReadFile(SourceDir() / "content" / "Items" / (row.name + ".txt")), ItemFileText(row))
            << row.name << ": run quadview-itemgen";
    }
}

TEST_F(ContentTest, EveryComponentHasItsPictureWithAFivePixelMargin) {
    // Gathers the pieces of every shape at sizes 1 to 5. Shapes can share pieces, and the set
    // makes sure each picture is decoded and compared once.
    std::set<std::string> names;
    for (const game::ShapeRow& row : shapes) {
        for (int size = 1; size <= 5; ++size) {
            for (const auto& [point, pieces] : game::OutlinePiecesAt(row, size))
                names.insert(pieces.begin(), pieces.end());
        }
    }
    for (const std::string& name : names) {
        fs::path file = SourceDir() / "content" / "Textures" / "IC" / (name + ".png");
        // An assertion and not an expectation, since the lines below cannot go on without the
        // file. The first missing picture therefore ends the test.
        ASSERT_TRUE(fs::exists(file)) << name << ": run quadview-icgen";
        auto texture = engine::Texture2D::Decode(ReadFile(file), file.string());
        ASSERT_EQ(texture->width(), 120);
        ASSERT_EQ(texture->height(), 120);
        // Decoded rows run from the bottom, drawn rows from the top.
        std::vector<uint8_t> drawn = DrawComponentPicture(name);
        bool current = true;
        for (int y = 0; y < 120 && current; ++y) {
            // A row is 120 pixels of 4 bytes, so 480 bytes. For y = 0 the drawn bytes 57120 to
            // 57600, the last row, are compared with the first 480 of the texture. The loop stops
            // at the first row that differs.
            current = std::equal(drawn.begin() + (119 - y) * 480, drawn.begin() + (120 - y) * 480,
                                 texture->pixels().begin() + y * 480);
        }
        EXPECT_TRUE(current) << name << ": run quadview-icgen";
        // Counts the pixels that are not fully transparent. Without the minimum below, an empty
        // picture would satisfy the margin check.
        int inked = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                // Alpha is the last of a pixel's four bytes, hence the 3: the pixel at x 5, y 5
                // has it at (5 * 120 + 5) * 4 + 3 = 2423.
                uint8_t alpha = texture->pixels()[static_cast<size_t>((y * 120 + x) * 4 + 3)];
                // The margin is columns and rows 0 to 4 and 115 to 119, which leaves 110 by 110
                // pixels for the drawing.
                bool margin = x < 5 || y < 5 || x >= 115 || y >= 115;
                if (margin) {
                    EXPECT_EQ(alpha, 0) << name << " at " << x << ", " << y;
                }
                inked += alpha > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 100) << name;
    }
}

TEST_F(ContentTest, GoalFilesAndScenesAreMadeFromTheirDesigns) {
    // Counted so that a wrong or empty directory fails at the end; the loop alone would pass
    // without comparing anything.
    int stages = 0;
    for (const auto& entry : fs::directory_iterator(SourceDir() / "content-src" / "stages")) {
        std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json")
            continue;
        ++stages;
        auto design = nlohmann::json::parse(ReadFile(entry.path()));
        // One design yields three files, each compared whole: the goal text from the design's
        // projected items, then the scene, then the mesh of the solid. A change to a tool's output
        // format therefore fails here too, until the content is regenerated.
        EXPECT_EQ(ReadFile(SourceDir() / "content" / "Stages" / (stem + ".txt")),
                  GoalFileText(ProjectDesign(design, items), items))
            << stem << ": run quadview-stagegen";
        EXPECT_EQ(ReadFile(SourceDir() / "content" / "Scenes" / (stem + ".json")),
                  SceneFileText(StageScene(stem, design, stageTemplate, shapes, loadingCanvas)))
            << stem << ": run quadview-stagegen";
        EXPECT_EQ(ReadFile(SourceDir() / "content" / (SolidMeshPath(stem) + ".json")),
                  MeshFileText(SolidMesh(design, shapes)))
            << stem << ": run quadview-stagegen";
    }
    EXPECT_GE(stages, 3);
}

// Every shipped stage as its scene loads: the fewest items, proven with the shelf of the scene, and
// the music it plays. A stage that is not solvable fails the test that asks first.
struct ShippedStage {
    bool solvable = false;
    int fewest = 0;
    // Stays empty when the scene lacks the music player, its source or a clip, and then fails the
    // comparison with the day's music.
    std::string music;
};

// The lambda runs on the first call only. Later calls in the same process return the same map and
// do not use their items argument, so a test must not expect a different library to change the
// result.
const std::map<std::string, ShippedStage>& ShippedStages(game::ItemLibrary& items) {
    static const std::map<std::string, ShippedStage> stages = [&] {
        game::RegisterGameTypes();
        // Lives only as long as the lambda, and the scenes with it. The map therefore keeps plain
        // numbers and copied text, and no pointer into a scene.
        engine::testing::EngineHarness h(SourceDir() / "content");
        std::map<std::string, ShippedStage> out;
        for (const auto& entry : fs::directory_iterator(SourceDir() / "content" / "Stages")) {
            const std::string stage = entry.path().stem().string();
            const StageReport report = ValidateStageScene(*h.engine, stage, items);
            // Must be an expectation: a gtest assertion returns without a value, which a function
            // returning a map cannot do. The stage is entered in the map even after a failure, so
            // the remaining stages are still examined.
            EXPECT_TRUE(report.ok) << report.line;
            ShippedStage& shipped = out[stage];
            shipped.solvable = report.ok;
            shipped.fewest = static_cast<int>(report.solution.placements.size());
            // Looks in the scene that the validation has just loaded, so it has to come after
            // ValidateStageScene and before the next turn of the loop.
            engine::GameObject* player = engine::GameObject::Find("Background Music ASRC");
            auto* source = player ? player->GetComponent<engine::AudioSource>() : nullptr;
            if (source && source->clip)
                shipped.music = source->clip->path;
        }
        return out;
    }();
    return stages;
}

TEST_F(ContentTest, EveryShippedStageIsSolvableWithTheShelfOfItsScene) {
    const auto& stages = ShippedStages(items);
    // A lower bound, so new stages can be added freely, while a directory that lost its stages is
    // noticed.
    EXPECT_GE(stages.size(), 58u);
    for (const auto& [stage, shipped] : stages) EXPECT_TRUE(shipped.solvable) << stage;
}

// The puzzle stages of the story, days 1 to 8: not the question scene, not the ending.
bool IsStoryPuzzle(const game::StageName& name) {
    // The test of Day() for a value also protects the callers, which dereference it as soon as
    // this returns true.
    return !name.IsExtra() && !name.IsMidnight() && name.Day() &&
           name.title() != game::StageName::ENDING_STAGE;
}

// Each day's stages play that day's music; the extra stages play the harbour's.
TEST_F(ContentTest, EveryStagePlaysItsDaysMusic) {
    const char* const days[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
    for (const auto& [stage, shipped] : ShippedStages(items)) {
        const game::StageName name(stage);
        // Leaves out stages that are neither story puzzles nor extras, which also means that Day()
        // has a value wherever it is used below.
        if (!IsStoryPuzzle(name) && !name.IsExtra())
            continue;
        // Days count from 1 and the array from 0: a stage of day 3 takes days[2] and expects
        // "Sounds/Music/Day Three".
        const std::string music = name.IsExtra() ? "Sounds/Music/Harbour"
                                                 : std::string("Sounds/Music/Day ") + days[*name.Day() - 1];
        EXPECT_EQ(shipped.music, music) << stage;
    }
}

// A player who clears the story with the fewest items still posts a score the boards accept, each
// day asks for more than the one before, and the few-items achievements can be earned.
TEST_F(ContentTest, TheStoryAsksForEnoughItemsMoreEachDay) {
    const auto& stages = ShippedStages(items);
    // Keyed by day in a sorted map, so the loop below meets the days in rising order, as its
    // comparison with the previous mean requires.
    std::map<int, std::vector<int>> byDay;
    for (const auto& [stage, shipped] : stages) {
        const game::StageName name(stage);
        if (IsStoryPuzzle(name))
            byDay[*name.Day()].push_back(shipped.fewest);
    }
    // Every one of the eight days needs at least one stage, or the comparison would step over a
    // missing day.
    ASSERT_EQ(byDay.size(), 8u);
    int sum = 0;
    double lastMean = 0;
    for (const auto& [day, counts] : byDay) {
        const int daySum = std::accumulate(counts.begin(), counts.end(), 0);
        // Uses the mean because days may have different numbers of stages. Counts of 3, 4 and 5
        // give 4.0, and a next day of 4 and 6 gives 5.0 and passes, though its sum drops from 12
        // to 10. An equal mean passes as well.
        const double mean = static_cast<double>(daySum) / static_cast<double>(counts.size());
        EXPECT_GE(mean, lastMean) << "day " << day;
        lastMean = mean;
        sum += daySum;
    }
    // The sum takes the smallest solution of every story stage, so it is the lowest item count a
    // full clear can reach.
    EXPECT_GE(sum, game::scores::MIN_USED_ITEM_NUM);
    for (const game::AchievementRow& row : game::AchievementTable()) {
        // Only rows that limit the items are compared, and only for stages found in the map, since
        // at() would throw for any other name. The smallest solution may equal the limit.
        if (row.condition == game::AchievementRow::Condition::MAX_ITEMS && stages.count(row.stageName)) {
            EXPECT_LE(static_cast<float>(stages.at(row.stageName).fewest), row.limit) << row.stageName;
        }
    }
}

// The lines of the solid in a scene made from `solids`, by name.
std::map<std::string, nlohmann::ordered_json> SolidLines(const std::string& solids,
                                                         const std::vector<game::ShapeRow>& shapes) {
    const auto stageTemplate = nlohmann::ordered_json::parse(
        ReadFile(SourceDir() / "content" / "Scenes" / "Puzzle Stage Template.json"));
    const auto loadingCanvas = nlohmann::ordered_json::parse(
        ReadFile(SourceDir() / "content" / "prefabs" / "Scene Loading Canvas.json"));
    // The solids are pasted in as JSON text, so the argument must be a complete array. The shelf
    // entry is fixed because the callers look only at the lines.
    auto design = nlohmann::json::parse(R"({"shelf": "Rectangle Overall=1", "solids": )" + solids + "}");
    std::map<std::string, nlohmann::ordered_json> lines;
    const auto scene = StageScene("Test", design, stageTemplate, shapes, loadingCanvas);
    for (const auto& object : scene["objects"]) {
        // Takes the children of the Solid object and leaves out the one holding the unit lattice,
        // which has a test of its own. Only the first component of each line is kept, under the
        // line's name.
        if (object.value("name", std::string()) == "Solid")
            for (const auto& line : object["children"])
                if (line["name"] != game::UNIT_LINES)
                    lines[line["name"]] = line["components"][0];
    }
    return lines;
}

TEST_F(ContentTest, ScenesDrawEverySolidKindAndRefuseARoundPrism) {
    auto lines = SolidLines(R"([{"type": "cone", "at": [0, 0, 0], "diameter": 2},
                               {"type": "cylinder", "at": [4, 0, 0], "axis": "x", "diameter": 2, "length": 3},
                               {"type": "prism", "at": [0, 4, 4], "profile": "Right Triangle LB Overall",
                                "size": 2, "axis": "z", "length": 3}])",
                            shapes);
    // Names are made of the kind, the solid's place in the design counted from 1, and the part.
    // The base circle is drawn with 32 points.
    EXPECT_EQ(lines["Cone 1 Base"]["positions"].size(), 32u);
    // The cone's base has diameter 2 from the origin, so its centre is (1, 0, 1) and the tip
    // stands at (1, 2, 1), as high as the base is wide. This side line starts at the base's front
    // point, (1, 0, 0).
    EXPECT_EQ(lines["Cone 1 Side 4"]["positions"].dump(), "[[1,0,0],[1,2,1]]");
    // At x 4 with diameter 2 along x, the cylinder's centre line is y 1, z 1. The end ring starts
    // one radius further in z, at (4, 1, 2), and the side line runs the length of 3 from there to
    // x 7.
    EXPECT_EQ(lines["Cylinder 2 End 1"]["positions"][0].dump(), "[4,1,2]");
    EXPECT_EQ(lines["Cylinder 2 Side 1"]["positions"].dump(), "[[4,1,2],[7,1,2]]");
    EXPECT_TRUE(lines["Prism 3 End 2"]["loop"].get<bool>());
    EXPECT_EQ(lines["Prism 3 End 2"]["positions"].size(), lines["Prism 3 End 1"]["positions"].size());
    // Asks with count because the map's index operator would add a missing name and hide that it
    // was missing.
    EXPECT_EQ(lines.count("Prism 3 Edge 3"), 1u);

    EXPECT_THROW(SolidLines(R"([{"type": "prism", "at": [0, 0, 0], "profile": "Circle Overall", "size": 2,
                                 "axis": "z", "length": 3}])",
                            shapes),
                 std::runtime_error);
}

// The overview can be counted: a unit line at every whole unit across a box's faces and a ring at
// every unit of its height; its faces shaded by their turn to the light (the top brightest, the side
// away from the light darkest) and set a hair inside its edges.
TEST_F(ContentTest, TheOverviewDrawsAUnitLatticeAndShadedFaces) {
    // The box spans x 1 to 3, y 0 to 3 and z 2 to 6. Its three sizes differ, so mixed-up axes give
    // wrong numbers below.
    DesignedSolid box;
    box.type = "box";
    box.x = 1, box.z = 2;
    box.size = {2, 3, 4};
    const SolidDrawing drawing = DrawSolids({box}, shapes);
    std::vector<std::string> units;
    // Unit lines are delivered apart from the edges. The second loop checks that none of them has
    // slipped in among the edges.
    for (const auto& line : drawing.unitLines)
        if (line["name"].get<std::string>().starts_with("Box 1 Unit"))
            units.push_back(line["components"][0]["positions"].dump());
    for (const auto& line : drawing.lines)
        EXPECT_FALSE(line["name"].get<std::string>().starts_with("Box 1 Unit")) << "edges only";
    // Rings at y 1 and 2; upright lines at x 2 (front, back) and z 3, 4, 5 (left, right); the top's
    // lines at x 2 and z 3, 4, 5.
    EXPECT_EQ(units.size(), 2u + 2u + 6u + 4u);
    // The first ring lies at y 1 and visits the box's four upright edges in turn. The check
    // depends on rings being listed before the other unit lines.
    EXPECT_EQ(units.front(), "[[1,1,2],[3,1,2],[3,1,6],[1,1,6]]");
    EXPECT_NE(std::find(units.begin(), units.end(), "[[2,3,2],[2,3,6]]"), units.end()) << "across the top";

    const auto& vertices = drawing.mesh["vertices"];
    const auto& colours = drawing.mesh["colors"];
    // Each of the six faces has four vertices of its own, as a corner shared by three faces could
    // not carry three shades. Two triangles for each face make 36 indices.
    ASSERT_EQ(vertices.size(), 6u * 4u);
    EXPECT_EQ(drawing.mesh["triangles"].size(), 6u * 6u);
    // Each face a hair inside its own plane (its corners share one coordinate): the top under y 3,
    // the front behind z 2, the right of x 3; lit, the top brightest and the right side darkest.
    struct Face {
        // The plane is the face's coordinate on the axis it faces along, and the brightness is the
        // sum of red, green and blue.
        double plane = 0.0, brightness = 0.0;
    };
    std::map<std::string, Face> faces;
    for (size_t i = 0; i < vertices.size(); i += 4) {
        for (size_t axis = 0; axis < 3; ++axis) {
            // Finds the axis a face looks along by comparing three of its corners. Three corners
            // of a rectangle are not in one line, so they agree on just one axis.
            if (vertices[i][axis] != vertices[i + 1][axis] || vertices[i][axis] != vertices[i + 2][axis])
                continue;
            const double plane = vertices[i][axis].get<double>();
            const double light =
                colours[i][0].get<double>() + colours[i][1].get<double>() + colours[i][2].get<double>();
            // The limits lie halfway through the box: x 2 between 1 and 3, y 1.5 between 0 and 3,
            // z 4 between 2 and 6. A face drawn twice would overwrite its own entry, so six names
            // below mean that every side is there.
            const std::string side = axis == 0   ? (plane > 2 ? "right" : "left")
                                     : axis == 1 ? (plane > 1.5 ? "top" : "bottom")
                                                 : (plane < 4 ? "front" : "back");
            faces[side] = {plane, light};
        }
    }
    ASSERT_EQ(faces.size(), 6u);
    // The inset is 0.02 towards the middle of the box: 3 - 0.02 = 2.98 for the top and the right,
    // 2 + 0.02 = 2.02 for the front.
    EXPECT_NEAR(faces["top"].plane, 2.98, 1e-6);
    EXPECT_NEAR(faces["front"].plane, 2.02, 1e-6);
    EXPECT_NEAR(faces["right"].plane, 2.98, 1e-6);
    EXPECT_GT(faces["top"].brightness, faces["front"].brightness);
    EXPECT_GT(faces["front"].brightness, faces["left"].brightness);
    EXPECT_GT(faces["left"].brightness, faces["right"].brightness);

    // A concave profile's ends are filled, not fanned across the notch: their triangles cover its
    // area exactly.
    game::ShapeRow l;
    // An outline with a notch at its upper right: along the bottom to w, up to 1, back to the
    // inner corner at (1, 1), then up to h and back to the left edge.
    l.name = "L";
    for (const auto& [x, y] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0"}, {"w", "0"}, {"w", "1"}, {"1", "1"}, {"1", "h"}, {"0", "h"}})
        l.outline.push_back({game::ShapeCoord::Parse(x), game::ShapeCoord::Parse(y)});
    DesignedSolid prism;
    prism.type = "prism";
    prism.profile = "L";
    prism.extent = 3;
    prism.axis = 'z';
    prism.length = 1;
    const SolidDrawing lDrawing = DrawSolids({prism}, {l});
    const auto& lv = lDrawing.mesh["vertices"];
    const auto& lt = lDrawing.mesh["triangles"];
    double area = 0.0;
    // Three indices make a triangle. The prism is 1 long in z, so the limit of 0.5 separates the
    // near end from the far one.
    for (size_t t = 0; t + 2 < lt.size(); t += 3) {
        const auto &a = lv[lt[t].get<size_t>()], &b = lv[lt[t + 1].get<size_t>()],
                   &c = lv[lt[t + 2].get<size_t>()];
        if (a[2].get<double>() > 0.5 || b[2].get<double>() > 0.5 || c[2].get<double>() > 0.5)
            continue;  // the near end only (z about 0)
        if (std::abs(a[2].get<double>() - b[2].get<double>()) > 1e-9 ||
            std::abs(a[2].get<double>() - c[2].get<double>()) > 1e-9)
            continue;  // a side
        // Half the cross product of two sides is a triangle's area. The absolute value makes the
        // winding irrelevant, and it also means that overlapping triangles add up instead of
        // cancelling, so a fill that crosses the notch comes out too large.
        area +=
            std::abs((b[0].get<double>() - a[0].get<double>()) * (c[1].get<double>() - a[1].get<double>()) -
                     (c[0].get<double>() - a[0].get<double>()) * (b[1].get<double>() - a[1].get<double>())) /
            2.0;
    }
    // The full rectangle less the notch: with width and height both 3, that is 9 - 2 * 2 = 5.
    EXPECT_NEAR(area, l.Width(3) * l.Height(3) - (l.Width(3) - 1) * (l.Height(3) - 1), 0.05);
}

// Every stage wears its day's theme, in the loading cover's colours, whatever its design says.
TEST_F(ContentTest, ScenesWearTheThemeOfTheirDay) {
    // Samples both plain days and other names: StageM05 shares Blue with Stage507, and Test, which
    // has no day in its name, falls back to Green.
    const struct {
        const char* stage;
        const char* theme;
    } cases[] = {{"Stage101", "Green"},  {"Stage206", "Green"},   {"Stage303", "Yellow"},
                 {"Stage401", "Yellow"}, {"Stage507", "Blue"},    {"Stage703", "Pink"},
                 {"Stage807", "Pink"},   {"StageA03", "RQ Grey"}, {"StageM02", "Green"},
                 {"StageM05", "Blue"},   {"Test", "Green"}};
    // Looks the theme up by name in the loading canvas. An unknown name gives a null value, so a
    // misspelt theme in the table fails the comparison instead of passing.
    auto themeOfCover = [&](const std::string& name) {
        for (const auto& group : loadingCanvas["root"]["children"])
            for (const auto& theme : group.value("children", nlohmann::ordered_json::array()))
                if (group["name"] == "Themes" && theme["name"] == name)
                    return theme["components"][0];
        return nlohmann::ordered_json();
    };
    const auto design = nlohmann::json::parse(R"({"shelf": "Rectangle Overall=1", "solids": []})");
    for (const auto& c : cases) {
        const auto scene = StageScene(c.stage, design, stageTemplate, shapes, loadingCanvas);
        // Counted because the comparison inside the loop never runs in a scene without a Color
        // Manager, and because two of them would each pass it.
        int themes = 0;
        for (const auto& object : scene["objects"]) {
            if (object.value("name", std::string()) == "Color Manager") {
                ++themes;
                EXPECT_EQ(object["components"][0], themeOfCover(c.theme)) << c.stage;
            }
        }
        EXPECT_EQ(themes, 1) << c.stage;
    }
}

TEST_F(ContentTest, AStageRefusesASoundPastTheMixerAndASecondTheme) {
    // The sound source sits in a child, so the check has to descend into the added object and
    // report the path "Alarm/Bell".
    const struct {
        const char* object;
        const char* error;
    } cases[] = {
        {R"({"name": "Alarm", "children": [{"name": "Bell", "components": [{"type": "AudioSource"}]}]})",
         "the sound source of \"Alarm/Bell\" names no \"outputMixer\" and \"outputGroup\": send music to "
         "\"Master/BGM\" and sounds to \"Master/SFX\" of \"Audio Mixers/Main Audio Mixer\""},
        {R"({"name": "Color Manager", "components": [{"type": "ColorManager"}]})",
         "the design adds a \"Color Manager\": the stage has its day's theme already"},
    };
    for (const auto& c : cases) {
        auto design = nlohmann::json::parse(R"({"shelf": "Rectangle Overall=1", "solids": []})");
        // The explicit array call wraps the object as a list of one, which is the form the
        // design's objects take.
        design["objects"] = nlohmann::json::array({nlohmann::json::parse(c.object)});
        try {
            StageScene("Stage101", design, stageTemplate, shapes, loadingCanvas);
            // Reached only when the call above did not throw. Without it, a design that is wrongly
            // accepted would pass the test.
            ADD_FAILURE() << c.object << " was made";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(ContentTest, ABrokenDesignNamesTheSolidTheMemberAndTheValue) {
    // Each design breaks a single rule, so the expected message is the only one it can raise.
    // Solids are counted from 0 in these messages, while the names of drawn lines count them from
    // 1.
    const struct {
        const char* design;
        const char* error;
    } cases[] = {
        {R"({"solids": [{"type": "box", "at": [0, 0, 0], "sizes": [1, 1, 1]}]})",
         "stage design: solid 0: unknown member \"sizes\"; the members here are type, at, size, diameter, "
         "length, "
         "axis, profile"},
        {R"({"solids": [{"type": "box", "at": [0, 0], "size": [1, 1, 1]}]})",
         "stage design: solid 0: \"at\" is [0,0], expected [x, y, z]"},
        {R"({"solids": [{"type": "cone", "at": [0, 0, 0], "diameter": 2.5}]})",
         "stage design: solid 0: \"diameter\" is 2.5, expected a whole number of 1 or more"},
        {R"({"solids": [{"type": "sphere", "at": [0, 0, 0]}]})",
         "stage design: solid 0: \"type\" is \"sphere\", not box, cylinder, pyramid, cone or prism"},
        {R"({"enabledWorlds": [2, 5], "solids": []})",
         "stage design: \"enabledWorlds\" is [2,5], expected a list of goal worlds 2, 3 and 4"},
        {R"({"shelf": "Rectangle Overall", "solids": []})",
         "stage design: \"shelf\" is \"Rectangle Overall\", shelf entry \"Rectangle Overall\": write ITEM "
         "NAME=COUNT "
         "with a count of 0 or more"},
    };
    for (const auto& c : cases) {
        try {
            ProjectDesign(nlohmann::json::parse(c.design), items);
            ADD_FAILURE() << c.design << " was read";
        } catch (const std::runtime_error& e) {
            // Compares the whole message, so a change of wording in the tool must be repeated in
            // the table above.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(ContentTest, DesignsDrawLongRectanglesWithCornersAndRefuseWhatNoItemDraws) {
    // Seen from the front, world 4, the box is 4 wide and 2 high. It is drawn with one corner item
    // for each corner, which is why exactly four items are expected in that world.
    auto box = nlohmann::json::parse(R"({"solids": [{"type": "box", "at": [0, 0, 0], "size": [4, 2, 1]}]})");
    std::vector<game::PlacedItem> drawn = ProjectDesign(box, items);
    auto front =
        std::count_if(drawn.begin(), drawn.end(), [](const game::PlacedItem& p) { return p.world == 4; });
    EXPECT_EQ(front, 4);  // four corners of size 2
    auto built = game::BuildWorlds(drawn, items);
    // The same rectangle placed by hand: the left corners at x 0 and the right ones at x 2, each
    // of size 2, reach from 0 to 4.
    auto frame = game::BuildWorlds({{"Rectangular Corner LB Overall", 2, 0, 0, 4},
                                    {"Rectangular Corner RT Overall", 2, 2, 0, 4},
                                    {"Rectangular Corner LT Overall", 2, 0, 0, 4},
                                    {"Rectangular Corner RB Overall", 2, 2, 0, 4}},
                                   items);
    // Index 2 is world 4, as the worlds are numbered from 2.
    EXPECT_TRUE(game::GridMeetsGoal(frame[2], built[2]));

    // One unit longer than the box above, a 5 by 2 rectangle is refused, as the items cannot draw
    // it.
    auto tooLong =
        nlohmann::json::parse(R"({"solids": [{"type": "box", "at": [0, 0, 0], "size": [5, 2, 1]}]})");
    EXPECT_THROW(ProjectDesign(tooLong, items), std::runtime_error);
    // From x 8 with size 3 the box would reach x 11, which is outside the grid.
    auto outside =
        nlohmann::json::parse(R"({"solids": [{"type": "box", "at": [8, 0, 0], "size": [3, 3, 3]}]})");
    EXPECT_THROW(ProjectDesign(outside, items), std::runtime_error);
}

}  // namespace
}  // namespace tools
