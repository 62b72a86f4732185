#pragma once

namespace game {

// Where a pop-up of width `w` goes so that it lies inside the 1080-unit reference width. Inputs
// are horizontal anchored positions; the result is the pop-up's new anchored x.
struct PopUpPlacement {
    // The warning: `a` and `b` are its grandparent's position and width, `x` its own position.
    static float WarningX(float a, float b, float x, float w);
    // A score pop-up: `ancestors` = the sum of its 2nd, 3rd and 4th ancestors' positions.
    static float ScorePanelX(float ancestors, float x, float w);
};

}  // namespace game
