#pragma once

namespace game {

// The scene objects that components of more than one folder find by name, and that the scene
// generators in tools/ write (tests/common's scene-name test holds the shipped scenes to these).
inline constexpr const char* GAME_MANAGER = "Game Manager";  // goals, touch, viewports, the stage controller
inline constexpr const char* UI_CAMERA = "UI Camera";        // the camera effects of the UI
inline constexpr const char* ITEM_SHELF = "Item Shelf";
inline constexpr const char* ITEM_FLOATING_CANVAS = "Item Floating Canvas";
inline constexpr const char* MAIN_CANVAS = "Main Canvas";
inline constexpr const char* VIEWPORT_CENTER = "Viewport Center";
inline constexpr const char* VIEWPORT_PANEL = "Viewport Panel";
inline constexpr const char* HINT_BUTTON = "Hint Button";
inline constexpr const char* SCRIPT_PANEL = "Script Panel";
inline constexpr const char* SCRIPT_OVERLAY_PANEL = "Script Overlay Panel";
inline constexpr const char* WORLD_CAMERA = "Camera";    // the child of "World1" ... "World4"
inline constexpr const char* UNIT_LINES = "Unit Lines";  // the overview solid's lines at whole units
inline constexpr const char* MAIN_MENU_MANAGER = "Main Menu Manager";
inline constexpr const char* MAIN_PANEL = "Main Panel";
inline constexpr const char* MIDNIGHT_MANAGER = "Midnight Manager";
inline constexpr const char* MIDNIGHT_CAMERA = "Midnight Camera";

}  // namespace game
