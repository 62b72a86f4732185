#include "tools/stagegen/LoadingOverlay.h"

namespace tools {

namespace {
using ojson = nlohmann::ordered_json;

// The panel sits on the middle of the four views, in reference pixels of the 1080 x 1920 layout.
constexpr int PANEL_WIDTH = 640;
constexpr int PANEL_HEIGHT = 240;
constexpr int BORDER = 6;  // the theme's colour around a dark face, as on the goal panel
constexpr int CUBE_SIZE = 150;
constexpr int CUBE_X = -200;
constexpr int TEXT_X = 80;
// Dim enough to read the panel, light enough to see the screen blink in beneath it.
constexpr double SCREEN_DIM = 0.6;

ojson Centred(int width, int height, int x) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"sizeDelta", {width, height}},
            {"anchoredPosition", {x, 0}}};
}

ojson Stretched(int inset = 0) {
    return {{"anchorMin", {0, 0}},
            {"anchorMax", {1, 1}},
            {"sizeDelta", {-2 * inset, -2 * inset}},
            {"anchoredPosition", {0, 0}}};
}

ojson UIObject(const char* name, ojson rect, ojson components, ojson children = ojson::array()) {
    return {{"name", name},
            {"layer", "UI"},
            {"rectTransform", std::move(rect)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}
}  // namespace

ojson LoadingCanvas() {
    ojson cube = UIObject("Loading Cube", Centred(CUBE_SIZE, CUBE_SIZE, CUBE_X),
                          {{{"type", "Image"}, {"sprite", "Textures/Logo Cube"}, {"raycastTarget", false}}});
    ojson text = UIObject("LOADING_PANEL_TEXT", Centred(PANEL_WIDTH - CUBE_SIZE - 80, PANEL_HEIGHT, TEXT_X),
                          {{{"type", "Text"},
                            {"text", ""},
                            {"fontSize", 46},
                            {"alignment", "MIDDLE_LEFT"},
                            {"raycastTarget", false}}});
    ojson face =
        UIObject("Panel Face", Stretched(BORDER),
                 {{{"type", "Image"}, {"color", {0.03, 0.035, 0.045, 0.94}}, {"raycastTarget", false}}});
    ojson panel = UIObject("Loading Panel", Centred(PANEL_WIDTH, PANEL_HEIGHT, 0),
                           {{{"type", "Image"}, {"raycastTarget", false}}}, {face, cube, text});
    // The dimmed screen takes the touches the locked stage would ignore anyway.
    ojson overlay = UIObject("Loading Overlay Panel", Stretched(),
                             {{{"type", "Image"}, {"color", {0, 0, 0, SCREEN_DIM}}}}, {panel});
    ojson canvas = UIObject(
        "Loading Canvas", Stretched(),
        {{{"type", "Animator"}, {"runtimeAnimatorController", "Animations/Loading Overlay"}}}, {overlay});
    canvas["active"] = false;
    return canvas;
}

}  // namespace tools
