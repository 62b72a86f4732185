#pragma once

#include <memory>
#include <string>

#include "engine/anim/TimelineAsset.h"

namespace engine {

// Reads a timeline file (the layout is in TimelineAsset.h); `path` is its content path, named in
// every error. Throws AnimationLoadError, or SceneLoadError for broken JSON.
std::shared_ptr<TimelineAsset> ReadTimelineAsset(const std::string& bytes, const std::string& path);

}  // namespace engine
