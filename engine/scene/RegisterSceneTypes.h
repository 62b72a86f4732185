#pragma once

namespace engine {

// The prefab loader.
void RegisterSceneTypes();

}  // namespace engine
