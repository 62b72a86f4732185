#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Finds the UI graphics under a screen point, topmost first: the canvas drawn over the others
// first (Canvas::DrawsOver), and within a canvas the graphic drawn later (later siblings and
// children over their parents). Only enabled raycast targets on enabled canvases, inside their
// rect (and their canvas's screen area), are hit.
class GraphicRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
