#include "tools/stagegen/StageScene.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "game/common/SceneNames.h"
#include "game/solver/ShelfOffer.h"
#include "tools/stagegen/DesignFile.h"
#include "tools/stagegen/LoadingOverlay.h"
#include "tools/stagegen/StageWiring.h"

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// The shelf's slots, left to right, in reference pixels of the shelf canvas.
constexpr int FIRST_SLOT_X = 40;
constexpr int SLOT_SPACING = 170;
// The solid's lines: thin, pale blue, around the middle of world 1's floor.
constexpr double LINE_WIDTH = 0.06;
constexpr int CIRCLE_SEGMENTS = 32;  // a multiple of 4: the sides of a round solid start at its quarters
constexpr int SOLID_OFFSET = -5;     // the 10-unit cube centred on world 1's origin
// The prefab of the four worlds and the stage's sounds, and its music player.
constexpr const char* PUZZLE_STAGE_PREFAB = "prefabs/Puzzle Stage";
constexpr const char* BACKGROUND_MUSIC = "Puzzle Stage/Background Music ASRC";

ojson* ObjectNamed(ojson& objects, const std::string& name) {
    for (ojson& object : objects) {
        if (object.value("name", std::string()) == name)
            return &object;
        if (object.contains("children")) {
            if (ojson* found = ObjectNamed(object["children"], name))
                return found;
        }
    }
    return nullptr;
}

ojson& FindObject(ojson& objects, const std::string& name) {
    if (ojson* found = ObjectNamed(objects, name))
        return *found;
    throw std::runtime_error("the stage template has no object \"" + name + "\"");
}

ojson& PrefabInstance(ojson& objects, const std::string& prefab) {
    for (ojson& object : objects) {
        if (object.value("prefab", std::string()) == prefab)
            return object;
    }
    throw std::runtime_error("the stage template has no instance of \"" + prefab + "\"");
}

ojson& FindComponent(ojson& object, const std::string& type) {
    for (ojson& component : object.at("components")) {
        if (component.value("type", std::string()) == type)
            return component;
    }
    throw std::runtime_error("the stage template's \"" + object.value("name", std::string()) + "\" has no " +
                             type);
}

// Whole numbers are written as integers, as a designer writes them.
ojson Number(double v) {
    if (v == std::floor(v))
        return static_cast<int>(v);
    return v;
}
// A point on a circle, to four places.
ojson Rounded(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

using Point = std::array<ojson, 3>;

ojson Line(const std::string& name, const std::vector<Point>& points, bool loop) {
    ojson positions = ojson::array();
    for (const Point& p : points) positions.push_back({p[0], p[1], p[2]});
    return {{"name", name},
            {"layer", "World1"},
            {"components",
             {{{"type", "LineRenderer"},
               {"positions", positions},
               {"width", LINE_WIDTH},
               {"color", {0.85, 0.9, 1, 1}},
               {"loop", loop},
               {"useWorldSpace", false}}}}};
}

// Two outlines of one solid and the straight lines between their corresponding points.
void AddExtrusion(ojson& lines, const std::string& prefix, const char* firstName, const char* secondName,
                  const char* sideName, const std::vector<Point>& first, const std::vector<Point>& second,
                  bool loop, int sideEvery) {
    lines.push_back(Line(prefix + firstName, first, loop));
    lines.push_back(Line(prefix + secondName, second, loop));
    int side = 0;
    for (size_t i = 0; i < first.size(); i += static_cast<size_t>(sideEvery))
        lines.push_back(Line(prefix + sideName + " " + std::to_string(++side), {first[i], second[i]}, false));
}

// A circle of diameter d in the plane across `axis`, its lower corner at (x, y, z), `along` units up the
// axis.
std::vector<Point> Circle(int x, int y, int z, int d, char axis, int along) {
    const double r = d / 2.0;
    std::vector<Point> points;
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const double t = 2.0 * std::numbers::pi * k / CIRCLE_SEGMENTS;
        const ojson u = Rounded((axis == 'x' ? z : x) + r + r * std::cos(t));
        const ojson v = Rounded((axis == 'y' ? z : y) + r + r * std::sin(t));
        if (axis == 'y')
            points.push_back({u, Number(y + along), v});
        else if (axis == 'z')
            points.push_back({u, v, Number(z + along)});
        else
            points.push_back({Number(x + along), v, u});
    }
    return points;
}

std::vector<Point> Rectangle(double x, double y, double z, double w, double d) {
    return {Point{Number(x), Number(y), Number(z)}, Point{Number(x + w), Number(y), Number(z)},
            Point{Number(x + w), Number(y), Number(z + d)}, Point{Number(x), Number(y), Number(z + d)}};
}

const game::ShapeRow& ProfileRow(const std::vector<game::ShapeRow>& shapes, const std::string& name) {
    for (const game::ShapeRow& row : shapes) {
        if (row.name == name)
            return row;
    }
    throw std::runtime_error("\"profile\" \"" + name + "\" has no shape row");
}

void DrawSolid(ojson& lines, const DesignedSolid& solid, int index,
               const std::vector<game::ShapeRow>& shapes) {
    const int x = solid.x, y = solid.y, z = solid.z;
    std::string prefix = solid.type;
    prefix[0] = static_cast<char>(prefix[0] - 'a' + 'A');
    prefix += " " + std::to_string(index) + " ";
    if (solid.type == "box") {
        const auto& size = solid.size;
        AddExtrusion(lines, prefix, "Bottom", "Top", "Edge", Rectangle(x, y, z, size[0], size[2]),
                     Rectangle(x, y + size[1], z, size[0], size[2]), true, 1);
    } else if (solid.type == "pyramid" || solid.type == "cone") {
        const bool pyramid = solid.type == "pyramid";
        const int n = solid.extent;
        const Point apex{Number(x + n / 2.0), Number(y + n), Number(z + n / 2.0)};
        std::vector<Point> base = pyramid ? Rectangle(x, y, z, n, n) : Circle(x, y, z, n, 'y', 0);
        lines.push_back(Line(prefix + "Base", base, true));
        const size_t every = pyramid ? 1 : CIRCLE_SEGMENTS / 4;
        int ridge = 0;
        for (size_t i = 0; i < base.size(); i += every)
            lines.push_back(Line(prefix + (pyramid ? "Ridge " : "Side ") + std::to_string(++ridge),
                                 {base[i], apex}, false));
    } else if (solid.type == "cylinder") {
        const bool upright = solid.axis == 'y';
        AddExtrusion(lines, prefix, upright ? "Bottom" : "End 1", upright ? "Top" : "End 2", "Side",
                     Circle(x, y, z, solid.extent, solid.axis, 0),
                     Circle(x, y, z, solid.extent, solid.axis, solid.length), true, CIRCLE_SEGMENTS / 4);
    } else {
        const game::ShapeRow& row = ProfileRow(shapes, solid.profile);
        if (row.kind == game::OutlineKind::STADIUM)
            throw std::runtime_error("a prism's profile has straight edges: draw a round one as a cylinder");
        const double width = row.Width(solid.extent);
        // The profile as seen along the axis: from the front (z), from above (y), from the left (x).
        auto place = [&](game::Point2 p, int along) -> Point {
            if (solid.axis == 'z')
                return {Number(x + p.x), Number(y + p.y), Number(z + along)};
            if (solid.axis == 'y')
                return {Number(x + p.x), Number(y + along), Number(z + p.y)};
            return {Number(x + along), Number(y + p.y), Number(z + width - p.x)};
        };
        std::vector<Point> near, far;
        for (game::Point2 p : row.OutlineAt(solid.extent)) {
            near.push_back(place(p, 0));
            far.push_back(place(p, solid.length));
        }
        AddExtrusion(lines, prefix, "End 1", "End 2", "Edge", near, far,
                     row.kind == game::OutlineKind::POLYGON, 1);
    }
}
}  // namespace

nlohmann::ordered_json StageScene(const std::string& stage, const nlohmann::json& design,
                                  const nlohmann::ordered_json& stageTemplate,
                                  const std::vector<game::ShapeRow>& shapes,
                                  const nlohmann::ordered_json& loadingCanvas) {
    ojson scene = stageTemplate;
    ojson& objects = scene.at("objects");
    const StageDesign read = ReadStageDesign(design);
    ojson& manager = FindObject(objects, game::GAME_MANAGER);
    ojson& viewport = FindComponent(manager, "Viewport");
    for (int world = 2; world <= 4; ++world)
        viewport["enableWorld" + std::to_string(world)] = read.enabled[static_cast<size_t>(world - 2)];
    FindComponent(manager, "GoalManager")["stageName"] = stage;
    if (!read.controller.is_null()) {
        ojson* controller = nullptr;
        for (ojson& component : manager.at("components"))
            if (component.value("type", std::string()).ends_with("StageManager"))
                controller = &component;
        if (!controller)
            throw std::runtime_error("the stage template's \"Game Manager\" has no stage controller");
        *controller = ojson::parse(read.controller.dump());
    }
    FindComponent(manager, "HintManager")["hintFileName"] = read.hintFileName;
    if (read.loadingOverlay) {
        FindObject(objects, "Canvas Group")["children"].push_back(LoadingCanvas());
        FindComponent(manager, "UITextManager")["basicUITextList"].push_back({{"target", LOADING_TEXT_PATH}});
    }
    FindComponent(manager, "ImageEffectManager");  // the random glitches of a blinking stage start there
    for (const nlohmann::json& component : read.controllerComponents)
        manager.at("components").push_back(ojson::parse(component.dump()));

    if (read.shelf.empty())
        throw std::runtime_error("the design offers nothing: write \"shelf\": \"ITEM NAME=COUNT;...\"");
    ojson slots = ojson::array();
    int slotX = FIRST_SLOT_X;
    for (const game::ShelfOffer& offer : read.shelf) {
        slots.push_back({{"prefab", "prefabs/Item Slot"},
                         {"name", offer.item},
                         {"overrides",
                          {{"Item Slot",
                            {{"rectTransform", {{"anchoredPosition", {slotX, 0}}}},
                             {"components",
                              {{"ItemOnShelf",
                                {{"targetItemObject", "prefabs/Items/" + offer.item},
                                 {"itemCount", offer.count},
                                 {"maxItemCount", offer.count}}}}}}}}}});
        slotX += SLOT_SPACING;
    }
    FindObject(objects, game::ITEM_SHELF)["children"] = slots;
    if (!read.music.empty()) {
        ojson& puzzleStage = PrefabInstance(objects, PUZZLE_STAGE_PREFAB);
        puzzleStage["overrides"][BACKGROUND_MUSIC] = {
            {"components", {{"AudioSource", {{"clip", read.music}}}}}};
    }

    ojson lines = ojson::array();
    int index = 0;
    for (const DesignedSolid& solid : read.solids) {
        try {
            DrawSolid(lines, solid, ++index, shapes);
        } catch (const std::exception& e) {
            throw std::runtime_error(solid.where + ": " + e.what());
        }
    }
    objects.push_back({{"name", "Solid"},
                       {"layer", "World1"},
                       {"transform", {{"position", {SOLID_OFFSET, 0, SOLID_OFFSET}}}},
                       {"children", lines}});
    // Last of the stage's own objects: painting when it wakes, it finds them all (also when an object
    // added by the design shows a hidden stage, object by object, with the theme among them).
    objects.push_back(ThemeObject(stage, loadingCanvas));
    if (read.stageHiddenAtStart)
        for (ojson& object : objects) object["active"] = false;
    for (const std::string& prefab : read.prefabs) objects.push_back({{"prefab", prefab}});
    for (const nlohmann::json& object : read.objects) {
        if (object.value("name", std::string()) == "Color Manager")
            throw std::runtime_error(
                "the design adds a \"Color Manager\": the stage has its day's theme already");
        objects.push_back(ojson::parse(object.dump()));
    }
    if (!read.guides.empty())
        objects.push_back(GuideCanvas(read.guides));
    CheckSoundRouting(objects);
    return scene;
}

std::string SceneFileText(const nlohmann::ordered_json& scene) {
    return scene.dump(1);
}

}  // namespace tools
