#pragma once

#include <cstddef>

#include "engine/draw/DrawList.h"
#include "engine/draw/PixelRect.h"

namespace engine {

// Where pass `i` of `now` shows another picture than the same pass of `before` in `viewport`, the
// pixels both draw into: the triangles that differ (in corners or in texture, depth or fog state),
// where they were and where they are. A pixel outside them is covered by the same triangles in the
// same order in both, so it keeps its colour: a blinking cursor or a typed letter redraws its own
// few pixels, not its camera's picture. A changed view, clear or background changes all of it.
PixelRect PassChanges(const DrawList& now, const DrawList& before, size_t i, PixelRect viewport);

}  // namespace engine
