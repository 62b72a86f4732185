#pragma once

#include "engine/core/math/Color.h"

namespace game {

// What a colour theme hands to the parts of a stage on the floors above this one when it paints
// "Game Manager": the script display types in the theme's main colour, and the hint button manager
// draws the solutions it reveals in the theme's dark colour. Each derives from the matching class.
class ScriptColorTarget {
public:
    virtual ~ScriptColorTarget() = default;
    virtual void SetScriptColor(engine::Color color) = 0;
};

class HintColorTarget {
public:
    virtual ~HintColorTarget() = default;
    virtual void SetHintColor(engine::Color color) = 0;
};

}  // namespace game
