#pragma once

#include "engine/draw/PixelRect.h"

namespace engine {

// The largest box of shape `aspect` (width / height) inside a drawable of that size, centred; the
// whole drawable for an aspect of 0 or less.
PixelRect ScreenBox(int drawableWidth, int drawableHeight, float aspect);

}  // namespace engine
