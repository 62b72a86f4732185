#pragma once

#include <nlohmann/json.hpp>

namespace tools {

// The loading overlay of a stage that opens behind one (a design's "loadingOverlay": true):
// "Loading Canvas", put under the template's "Canvas Group" and inactive until the controller shows
// it. It dims the screen, so that what blinks in beneath stays seen, and frames a panel with the
// turning cube and the text LOADING_PANEL_TEXT; the day's theme paints the panel, the cube and the
// text. Its animator ("Animations/Loading Overlay") turns the cube until the trigger "close"
// switches the panel off and deactivates the canvas. A controller names it as its `loadingAnim`:
// "Canvas Group/Loading Canvas".
nlohmann::ordered_json LoadingCanvas();

// The path of the overlay's text, for the scene's UI text manager.
inline constexpr const char* LOADING_TEXT_PATH =
    "Canvas Group/Loading Canvas/Loading Overlay Panel/Loading Panel/LOADING_PANEL_TEXT";

}  // namespace tools
