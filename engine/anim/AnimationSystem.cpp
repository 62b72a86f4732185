/*
 * Passes one frame's deltaTime unchanged to the animators, then to the directors.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"

namespace engine {

void AnimationSystem::Update(float deltaTime) {
    Animator::UpdateAll(deltaTime);
    PlayableDirector::UpdateAll(deltaTime);
}

}  // namespace engine
