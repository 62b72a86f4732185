#pragma once

namespace engine {

// Makes the cameras, renderers and image effects known to scene files by their class names, and
// loads ".png" and ".jpg" files as textures or as whole-picture sprites.
void RegisterRenderTypes();

}  // namespace engine
