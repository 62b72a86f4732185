#pragma once

namespace engine {

// The animation module in short:
//   AnimationClip       keyframed properties of an object and its descendants, with events (JSON kind "clip")
//   AnimatorController  states, parameters and transitions (JSON kind "animator")
//   Animator            runs a controller on its object: SetTrigger, Play, currentStateName
//   TimelineAsset       activation, animation and audio tracks (JSON kind "timeline")
//   PlayableDirector    plays a timeline over the objects below its own; `stopped` fires at the end
// RegisterAnimTypes() makes the components and file kinds known. The frame loop calls
// AnimationSystem::Update once a frame after the behaviours' Update (and the coroutines and timed
// calls that follow it) and before LateUpdate, with the frame's game time step. Animators run
// first, then timelines, so a timeline's animation tracks have the last word on the objects they
// share with an animator.
class AnimationSystem {
public:
    static void Update(float deltaTime);
};

}  // namespace engine
