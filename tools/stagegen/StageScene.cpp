/*
 * Turns a parsed design and the stage template into one finished scene, all as JSON. The template
 * is copied and edited in place: the lookups return references into the copy, and the steps write
 * through them. A lookup that finds nothing throws, so a template lacking an expected part gives
 * no half-wired scene. The order of the later steps matters: the stage's own objects are appended
 * first, then perhaps hidden, then the design's additions follow, and the sound check runs over
 * the whole list at the end.
 */
#include "tools/stagegen/StageScene.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/common/SceneNames.h"
#include "game/solver/ShelfOffer.h"
#include "tools/stagegen/DesignFile.h"
#include "tools/stagegen/LoadingOverlay.h"
#include "tools/stagegen/SolidDrawing.h"
#include "tools/stagegen/StageWiring.h"

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// The shelf's slots, left to right, in reference pixels of the shelf canvas.
constexpr int FIRST_SLOT_X = 40;
// Slot n, counted from 0, sits at 40 + 170 * n, so three offers land at x 40, 210 and 380.
constexpr int SLOT_SPACING = 170;
// Applied to x and z but not to y: a solid at [3, 0, 3] starts at (-2, 0, -2), and the cube keeps
// its floor at height 0.
constexpr int SOLID_OFFSET = -5;  // the 10-unit cube centred on world 1's origin
// The prefab of the four worlds and the stage's sounds, and its music player.
constexpr const char* PUZZLE_STAGE_PREFAB = "prefabs/Puzzle Stage";
constexpr const char* BACKGROUND_MUSIC = "Puzzle Stage/Background Music ASRC";

// Depth first: an object is tested before its children, and its whole subtree before the next
// sibling, so the first match in that order wins when names repeat. The pointer leads into the
// searched tree and stays good only until an array that holds the object grows.
ojson* ObjectNamed(ojson& objects, const std::string& name) {
    for (ojson& object : objects) {
        // An object without a name, such as a bare prefab instance, compares as empty text here
        // instead of throwing.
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

// Searches the top level only, unlike ObjectNamed, and compares the prefab path rather than the
// name.
ojson& PrefabInstance(ojson& objects, const std::string& prefab) {
    for (ojson& object : objects) {
        if (object.value("prefab", std::string()) == prefab)
            return object;
    }
    throw std::runtime_error("the stage template has no instance of \"" + prefab + "\"");
}

// The first component of the type wins. An object with no "components" list at all fails in at()
// with the JSON library's own exception, also a std::exception.
ojson& FindComponent(ojson& object, const std::string& type) {
    for (ojson& component : object.at("components")) {
        if (component.value("type", std::string()) == type)
            return component;
    }
    throw std::runtime_error("the stage template's \"" + object.value("name", std::string()) + "\" has no " +
                             type);
}

}  // namespace

nlohmann::ordered_json StageScene(const std::string& stage, const nlohmann::json& design,
                                  const nlohmann::ordered_json& stageTemplate,
                                  const std::vector<game::ShapeRow>& shapes,
                                  const nlohmann::ordered_json& loadingCanvas) {
    ojson scene = stageTemplate;
    ojson& objects = scene.at("objects");
    const StageDesign read = ReadStageDesign(design);
    // A reference into the objects array. Appending to that array can move its elements, so every
    // edit through `manager` has to come before the Solid is pushed.
    ojson& manager = FindObject(objects, game::GAME_MANAGER);
    ojson& viewport = FindComponent(manager, "Viewport");
    // World n takes entry n - 2: enableWorld3, for example, comes from read.enabled[1].
    for (int world = 2; world <= 4; ++world)
        viewport["enableWorld" + std::to_string(world)] = read.enabled[static_cast<size_t>(world - 2)];
    FindComponent(manager, "GoalManager")["stageName"] = stage;
    if (!read.controller.is_null()) {
        ojson* controller = nullptr;
        // Matched by the end of the type, so any kind of stage controller in the template is
        // found. The match is then replaced whole: a template field that the design does not
        // repeat is gone.
        for (ojson& component : manager.at("components"))
            if (component.value("type", std::string()).ends_with("StageManager"))
                controller = &component;
        if (!controller)
            throw std::runtime_error("the stage template's \"Game Manager\" has no stage controller");
        *controller = ojson::parse(read.controller.dump());
    }
    FindComponent(manager, "HintManager")["hintFileName"] = read.hintFileName;
    // The overlay needs both edits: the canvas itself, and its text's path in the list that
    // UITextManager holds.
    if (read.loadingOverlay) {
        FindObject(objects, "Canvas Group")["children"].push_back(LoadingCanvas());
        FindComponent(manager, "UITextManager")["basicUITextList"].push_back({{"target", LOADING_TEXT_PATH}});
    }
    // The result is dropped; the call is made for the exception it throws when the component is
    // absent.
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
    // Assigned, not appended: whatever children the template had on the shelf are replaced.
    FindObject(objects, game::ITEM_SHELF)["children"] = slots;
    // Without a clip no override is written and the template's music stays. Only the entry for
    // this one path is set, so other overrides of the instance survive.
    if (!read.music.empty()) {
        ojson& puzzleStage = PrefabInstance(objects, PUZZLE_STAGE_PREFAB);
        puzzleStage["overrides"][BACKGROUND_MUSIC] = {
            {"components", {{"AudioSource", {{"clip", read.music}}}}}};
    }

    const SolidDrawing drawing = DrawSolids(read.solids, shapes);
    ojson solid = {{"name", "Solid"},
                   {"layer", "World1"},
                   {"transform", {{"position", {SOLID_OFFSET, 0, SOLID_OFFSET}}}},
                   {"components", ojson::array()},
                   {"children", drawing.lines}};
    // A design without solids must not name a mesh, because main writes no mesh file when there
    // are no vertices.
    if (!read.solids.empty())
        solid["components"].push_back({{"type", "MeshRenderer"}, {"mesh", SolidMeshPath(stage)}});
    if (!drawing.unitLines.empty())
        solid["children"].push_back(
            {{"name", game::UNIT_LINES}, {"layer", "World1"}, {"children", drawing.unitLines}});
    objects.push_back(solid);
    // Last of the stage's own objects: painting when it wakes, it finds them all (also when an object
    // added by the design shows a hidden stage, object by object, with the theme among them).
    objects.push_back(ThemeObject(stage, loadingCanvas));
    // Has to run before the prefabs and added objects are appended, since those must stay active
    // to show the stage later. Only top-level objects are switched off; their children keep their
    // own flags.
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
    // Checked last, so that sound sources in the design's added objects are covered too.
    CheckSoundRouting(objects);
    return scene;
}

// Both the MeshRenderer and the file that main writes take their path from here, so the two agree.
// There is no extension: "Stage101" gives "Meshes/Stage101 Solid", and main appends ".json".
std::string SolidMeshPath(const std::string& stage) {
    return "Meshes/" + stage + " Solid";
}

// Draws the solids anew, apart from StageScene, so both need the same design and shapes for the
// faces to fit the lines.
nlohmann::ordered_json SolidMesh(const nlohmann::json& design, const std::vector<game::ShapeRow>& shapes) {
    return DrawSolids(ReadStageDesign(design).solids, shapes).mesh;
}

std::string SceneFileText(const nlohmann::ordered_json& scene) {
    return scene.dump(1);
}

}  // namespace tools
