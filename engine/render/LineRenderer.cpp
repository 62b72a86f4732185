/*
 * Holds the bounds-checked change of a single line position and the reflection of the line's
 * fields, which follow those of Renderer.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    // Tested while the index is still signed; cast to size_t, -1 would become a huge index.
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("LineRenderer.SetPosition(" + std::to_string(index) + ") on " + DebugName() +
                                " with " + std::to_string(positionCount()) +
                                " positions; set the count with SetPositions first");
    }
    SetAndTouch(positions_[static_cast<size_t>(index)], position);
}

void LineRenderer::Reflect(FieldVisitor& v) {
    Renderer::Reflect(v);
    v("positions", positions_);
    v("width", width_);
    v("color", color_);
    v("loop", loop_);
    v("useWorldSpace", useWorldSpace_);
}

}  // namespace engine
