#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/JsonCursor.h"

namespace engine {

// Reads a clip from its JSON (the layout is in AnimationClip.h). Throws AnimationLoadError.
std::shared_ptr<AnimationClip> ReadAnimationClip(const JsonCursor& at);
// The same from a clip file; `path` is its content path. Broken JSON is a SceneLoadError.
std::shared_ptr<AnimationClip> ReadAnimationClip(const std::string& bytes, const std::string& path);

// A member holding a clip: either the clip itself, inline, or the content path of a clip file.
std::shared_ptr<AnimationClip> ReadClipMember(const JsonCursor& owner, const char* key);

}  // namespace engine
