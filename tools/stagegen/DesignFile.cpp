/*
 * Turns the JSON of a stage design into a StageDesign, stopping with an exception at the first
 * value that fails a check. ReadStageDesign wraps the JSON in a cursor that knows where it stands,
 * walks the top-level members and hands each solid to ReadSolid, which uses Whole and Triple for
 * its numbers. Nothing is kept between calls, and lists keep the order of the file. Checks that
 * need the shape table are left to the drawing of the solids.
 */
#include "tools/stagegen/DesignFile.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/JsonCursor.h"

namespace tools {

namespace {
// The cursor's way to report a failure. It must not return: the code after a failed check goes on
// as if the value were good.
[[noreturn]] void Throw(const std::string& message) {
    throw std::runtime_error(message);
}

int Whole(const engine::JsonCursor& at, const char* key, int least) {
    const double v = at.Number(key);
    // The number is read as a double, so 3.0 passes as 3 and 3.5 fails. Triple is stricter: it
    // takes JSON integers only and refuses 3.0.
    if (v != std::floor(v) || v < least)
        at.FailMember(key, "expected a whole number of " + std::to_string(least) + " or more");
    return static_cast<int>(v);
}

// [a, b, c] of whole numbers, each `least` or more.
std::array<int, 3> Triple(const engine::JsonCursor& at, const char* key, int least, const char* meaning) {
    const nlohmann::json& v = at.Member(key).json();
    std::array<int, 3> out{};
    bool ok = v.is_array() && v.size() == 3;
    // Testing `ok` first keeps v[i] from being touched when the value is no array of three, and
    // stops at the first bad entry: with `least` 1, [4, 0, 2] ends at i = 1.
    for (size_t i = 0; ok && i < 3; ++i) {
        ok = v[i].is_number_integer() && v[i].get<int>() >= least;
        if (ok)
            out[i] = v[i].get<int>();
    }
    if (!ok)
        at.FailMember(key, std::string("expected ") + meaning);
    return out;
}

// The list of members covers the types together; which of them are read depends on "type" below.
DesignedSolid ReadSolid(const engine::JsonCursor& at) {
    at.ExpectObject({"type", "at", "size", "diameter", "length", "axis", "profile"});
    DesignedSolid s;
    s.type = at.String("type");
    // Kept because DrawSolids puts it before errors found only while drawing.
    s.where = at.where();
    // A corner may lie at 0 but not below it, while sizes start at 1.
    const auto corner = Triple(at, "at", 0, "[x, y, z]");
    s.x = corner[0];
    s.y = corner[1];
    s.z = corner[2];
    // "size" has two forms: three numbers for a box, such as [4, 2, 3], and a single number for a
    // pyramid or prism.
    if (s.type == "box") {
        s.size = Triple(at, "size", 1, "[width, height, depth] of 1 or more");
    } else if (s.type == "pyramid" || s.type == "prism") {
        s.extent = Whole(at, "size", 1);
    } else if (s.type == "cone" || s.type == "cylinder") {
        s.extent = Whole(at, "diameter", 1);
    } else {
        // Later code relies on this refusal: DrawSolid draws whatever is no box, pyramid, cone or
        // cylinder as a prism.
        at.FailMember("type", "not box, cylinder, pyramid, cone or prism");
    }
    // A pyramid or cone has no length of its own, as it is drawn as high as its extent, always
    // upright.
    if (s.type == "cylinder" || s.type == "prism") {
        s.length = Whole(at, "length", 1);
        const std::string axis = at.String("axis");
        // The whole string is compared before its first character is taken, so "xy" and "" fail
        // here instead of being cut short.
        if (axis != "x" && axis != "y" && axis != "z")
            at.FailMember("axis", "expected \"x\", \"y\" or \"z\"");
        s.axis = axis[0];
    }
    // Only the name is stored. Whether a shape row has that name, and straight edges, is found out
    // in DrawSolid.
    if (s.type == "prism")
        s.profile = at.String("profile");
    return s;
}
}  // namespace

StageDesign ReadStageDesign(const nlohmann::json& json) {
    const engine::JsonCursor design(json, "stage design", Throw);
    design.ExpectObject({"description", "shelf", "enabledWorlds", "solids", "prefabs", "controller",
                         "hintFileName", "music", "objects", "guides", "controllerComponents",
                         "stageHiddenAtStart", "loadingOverlay"});
    // Starts from the defaults of StageDesign, which stand for optional members the design leaves
    // out.
    StageDesign out;
    if (design.Has("shelf")) {
        // ParseShelf knows nothing of the design, so its std::invalid_argument is reported again
        // through the cursor, which adds the member. The cursor's own errors are
        // std::runtime_error and pass this catch untouched.
        try {
            out.shelf = game::ParseShelf(design.String("shelf"));
        } catch (const std::invalid_argument& e) {
            design.FailMember("shelf", e.what());
        }
    }
    if (design.Has("enabledWorlds")) {
        // Without the member all three worlds are enabled; with it, only those listed. [2, 4]
        // gives {true, false, true}, a repeated world changes nothing, and an empty list disables
        // all three.
        out.enabled = {false, false, false};
        const nlohmann::json& worlds = design.Member("enabledWorlds").json();
        // A value that is no array is replaced by a list holding one null, which fails the integer
        // test below, so one message serves both mistakes.
        for (const auto& world : worlds.is_array() ? worlds : nlohmann::json::array({nullptr})) {
            if (!world.is_number_integer() || world.get<int>() < 2 || world.get<int>() > 4)
                design.FailMember("enabledWorlds", "expected a list of goal worlds 2, 3 and 4");
            out.enabled[static_cast<size_t>(world.get<int>() - 2)] = true;
        }
    }
    // Tests presence only: an empty list gets past it.
    if (!design.Has("solids"))
        design.Fail("the member \"solids\" is missing");
    for (const engine::JsonCursor& solid : design.Elements("solids", "solid"))
        out.solids.push_back(ReadSolid(solid));
    for (const engine::JsonCursor& prefab : design.Elements("prefabs", "prefab")) {
        if (!prefab.json().is_string() || prefab.json().get<std::string>().empty())
            prefab.Fail("expected the content path of a prefab, such as \"prefabs/Cloud Canvas\"");
        out.prefabs.push_back(prefab.json().get<std::string>());
    }
    if (design.Has("controller")) {
        const engine::JsonCursor controller = design.Member("controller");
        const std::string type = controller.String("type");
        // The general controllers end in "StageManager", a stage's own is "Stage" + its name + "Manager".
        if (!type.ends_with("StageManager") && !(type.starts_with("Stage") && type.ends_with("Manager")))
            controller.FailMember("type", "expected a stage controller, such as \"NormalStageManager\"");
        out.controller = controller.json();
    }
    out.hintFileName = design.String("hintFileName", "");
    out.music = design.String("music", "");
    out.stageHiddenAtStart = design.Bool("stageHiddenAtStart", false);
    out.loadingOverlay = design.Bool("loadingOverlay", false);
    for (const engine::JsonCursor& object : design.Elements("objects", "object")) {
        // The type is tested before Has looks for a member. Beyond the name nothing is checked
        // here, and the object is copied whole.
        if (!object.json().is_object() || !object.Has("name"))
            object.Fail("expected a scene object with a \"name\"");
        out.objects.push_back(object.json());
    }
    for (const engine::JsonCursor& guide : design.Elements("guides", "guide")) {
        guide.ExpectObject({"name", "pages"});
        GuideDesign read{guide.String("name"), {}};
        for (const engine::JsonCursor& page : guide.Elements("pages", "page")) {
            if (!page.json().is_string() || page.json().get<std::string>().empty())
                page.Fail("expected the UI text key of a page, such as \"GUIDE_101_DRAG\"");
            read.pages.push_back(page.json().get<std::string>());
        }
        // On the first page the next button is always shown: a guide has two pages or more.
        if (read.pages.size() < 2)
            guide.FailMember("pages", "a guide has at least two pages");
        out.guides.push_back(std::move(read));
    }
    for (const engine::JsonCursor& component : design.Elements("controllerComponents", "component")) {
        if (!component.json().is_object() || !component.Has("type"))
            component.Fail("expected a component with a \"type\"");
        out.controllerComponents.push_back(component.json());
    }
    return out;
}

}  // namespace tools
