#pragma once

namespace engine {

// Makes the 2D collider types known to scene files by their class names.
void RegisterPhysics2DTypes();

}  // namespace engine
