/*
 * Builds the JSON of the canvas that holds a stage's paged guides. For each guide, GuideCanvas
 * makes a panel with pages and three buttons, and in the same pass collects the path of each text
 * object for the one UITextManager on the canvas. Rect, Label and Button build the parts. Objects
 * refer to each other by path strings, so a name used in a path must match the name given to the
 * object, or the reference finds nothing.
 */
#include "tools/stagegen/GuideObjects.h"

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// Above the stage, its panels and the script overlay; below the scene loading cover.
constexpr int GUIDE_SORTING_ORDER = 32;
// The panel, in reference pixels of the 1080 x 1920 layout.
constexpr int PANEL_WIDTH = 900;
constexpr int PANEL_HEIGHT = 820;
constexpr int BUTTON_WIDTH = 250;
constexpr int BUTTON_HEIGHT = 110;
// Offsets from the panel's centre. At y = -320 a button spans -375 to -265, within the panel's
// half height of 410; at x = 300 it spans 175 to 425, within the half width of 450.
constexpr int BUTTON_Y = -320;
constexpr int BUTTON_SIDE_X = 300;

// Both anchors sit at the parent's middle, so sizeDelta is the size itself and (x, y) the offset
// from the parent's centre.
ojson Rect(int width, int height, int x, int y) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"sizeDelta", {width, height}},
            {"anchoredPosition", {x, y}}};
}

// The text starts empty and the object is named after its text key. The text manager reaches it by
// path, so each label made here also needs an entry in the list GuideCanvas collects.
ojson Label(const std::string& name, ojson rect, int fontSize, ojson color) {
    return {{"name", name},
            {"layer", "UI"},
            {"rectTransform", std::move(rect)},
            {"components",
             {{{"type", "Text"},
               {"text", ""},
               {"fontSize", fontSize},
               {"alignment", "MIDDLE_CENTER"},
               {"color", std::move(color)},
               {"raycastTarget", false}}}}};
}

// A click calls `method` on the object at `guidePath`, the panel that carries the GuidePanel
// component, not on the button itself.
ojson Button(const std::string& guidePath, const std::string& name, const std::string& textKey,
             const char* method, int x, ojson color) {
    // Anchored to the parent's corners with no size added, so the caption fills the button.
    ojson caption = Label(
        textKey,
        {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}, {"anchoredPosition", {0, 0}}},
        40, {0.05, 0.05, 0.07, 1});
    return {{"name", name},
            {"layer", "UI"},
            {"rectTransform", Rect(BUTTON_WIDTH, BUTTON_HEIGHT, x, BUTTON_Y)},
            {"components",
             {{{"type", "Image"}, {"color", std::move(color)}},
              {{"type", "Button"}, {"onClick", {{{"target", guidePath}, {"method", method}}}}}}},
            {"children", {caption}}};
}
}  // namespace

// With no guides the result is still a canvas, with no children and an empty text list.
nlohmann::ordered_json GuideCanvas(const std::vector<GuideDesign>& guides) {
    ojson texts = ojson::array();
    ojson panels = ojson::array();
    for (const GuideDesign& guide : guides) {
        // The prefix of each reference below. It repeats the canvas name set at the end of this
        // function, so the two must change together.
        const std::string path = "Guide Canvas/" + guide.name;
        ojson children = ojson::array();
        ojson pageRefs = ojson::array();
        int number = 0;
        for (const std::string& key : guide.pages) {
            // Numbering starts again at "Page 1" in each guide; the guide's name in the path keeps
            // pages of different guides apart.
            const std::string page = "Page " + std::to_string(++number);
            children.push_back({{"name", page},
                                {"layer", "UI"},
                                {"active", false},
                                {"rectTransform", Rect(PANEL_WIDTH, PANEL_HEIGHT, 0, 0)},
                                {"children",
                                 {Label(key + "_TITLE", Rect(800, 100, 0, 300), 54, {0.92, 0.94, 0.97, 1}),
                                  Label(key + "_BODY", Rect(820, 420, 0, 40), 38, {0.8, 0.83, 0.9, 1})}}});
            // References are added in page order, and panelList hands them to the GuidePanel in
            // that order.
            pageRefs.push_back(path + "/" + page);
            // For the guide "Drag" and the key GUIDE_101_DRAG this gives "Guide Canvas/Drag/Page
            // 1/GUIDE_101_DRAG_TITLE".
            texts.push_back({{"target", path + "/" + page + "/" + key + "_TITLE"}});
            texts.push_back({{"target", path + "/" + page + "/" + key + "_BODY"}});
        }
        children.push_back(Button(path, "GUIDE_PREV_BTN", "GUIDE_PREV_TEXT", "OnPrevButtonClicked",
                                  -BUTTON_SIDE_X, {0.7, 0.74, 0.8, 1}));
        children.push_back(Button(path, "GUIDE_NEXT_BTN", "GUIDE_NEXT_TEXT", "OnNextButtonClicked",
                                  BUTTON_SIDE_X, {0.7, 0.74, 0.8, 1}));
        // Done stands exactly where next does, so the two overlap whenever both are active.
        children.push_back(Button(path, "GUIDE_DONE_BTN", "GUIDE_DONE_TEXT", "OnDoneButtonClicked",
                                  BUTTON_SIDE_X, {0.45, 0.95, 0.5, 1}));
        for (const char* key : {"GUIDE_PREV_TEXT", "GUIDE_NEXT_TEXT", "GUIDE_DONE_TEXT"}) {
            // Derives the button's name from its caption's key: in "GUIDE_PREV_TEXT" the five
            // characters of "_TEXT" start at 10 and become "_BTN", giving "GUIDE_PREV_BTN". A key
            // without "_TEXT" would make replace throw std::out_of_range.
            const std::string button = std::string(key).replace(std::string(key).find("_TEXT"), 5, "_BTN");
            texts.push_back({{"target", path + "/" + button + "/" + key}});
        }
        panels.push_back({{"name", guide.name},
                          {"layer", "UI"},
                          {"active", false},
                          {"rectTransform", Rect(PANEL_WIDTH, PANEL_HEIGHT, 0, 0)},
                          {"components",
                           {{{"type", "Image"}, {"color", {0.1, 0.11, 0.14, 0.97}}},
                            {{"type", "GuidePanel"},
                             {"panelList", pageRefs},
                             {"prevButton", path + "/GUIDE_PREV_BTN"},
                             {"nextButton", path + "/GUIDE_NEXT_BTN"},
                             {"doneButton", path + "/GUIDE_DONE_BTN"},
                             {"nextASRC", "UI Open ASRC"},
                             {"prevASRC", "UI Open ASRC"},
                             {"doneASRC", "UI Done ASRC"}},
                            // A guide over a blurred, locked stage, left only by its own buttons.
                            {{"type", "Dialog"}, {"closesOnBackKey", false}}}},
                          {"children", children}});
    }
    // One text manager serves all guides: each adds two texts a page and three captions, so two
    // guides of two pages list 14. Matching the width alone keeps the 900 unit panel at the same
    // share of the screen's width whatever its height.
    return {
        {"name", "Guide Canvas"},
        {"layer", "UI"},
        {"rectTransform", ojson::object()},
        {"components",
         {{{"type", "Canvas"}, {"renderMode", "SCREEN_SPACE_OVERLAY"}, {"sortingOrder", GUIDE_SORTING_ORDER}},
          {{"type", "CanvasScaler"},
           {"uiScaleMode", "SCALE_WITH_SCREEN_SIZE"},
           {"referenceResolution", {1080, 1920}},
           {"matchWidthOrHeight", 0}},
          {{"type", "UITextManager"}, {"basicUITextList", texts}}}},
        {"children", panels}};
}

}  // namespace tools
