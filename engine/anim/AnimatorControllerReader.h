#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Reads a controller file (the layout is in AnimatorController.h); `path` is its content path,
// named in every error. Throws AnimationLoadError, or SceneLoadError for broken JSON.
std::shared_ptr<AnimatorController> ReadAnimatorController(const std::string& bytes, const std::string& path);

}  // namespace engine
