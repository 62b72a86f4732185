#pragma once

namespace engine {

// Registers Animator and PlayableDirector for scene files, and the ".json" loaders of kind "clip"
// (AnimationClip), "animator" (AnimatorController) and "timeline" (TimelineAsset).
void RegisterAnimTypes();

}  // namespace engine
