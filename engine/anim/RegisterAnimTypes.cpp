/*
 * Makes the animation components creatable by name and their assets loadable through Resources.
 * The three loaders share the ".json" extension and differ in their kind string; each hands the
 * file's bytes and path to its reader.
 */
#include "engine/anim/RegisterAnimTypes.h"

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAssetReader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<PlayableDirector>("PlayableDirector");
    Resources::RegisterLoader(
        {typeid(AnimationClip), "animation clip", {".json"}, "clip", [](const ResourceFile& f) {
             return ReadAnimationClip(f.bytes, f.path);
         }});
    Resources::RegisterLoader(
        {typeid(AnimatorController), "animator controller", {".json"}, "animator", [](const ResourceFile& f) {
             return ReadAnimatorController(f.bytes, f.path);
         }});
    // Reading a timeline can call Resources::Load for its audio clips, so a load may start further
    // loads before it returns.
    Resources::RegisterLoader(
        {typeid(TimelineAsset), "timeline", {".json"}, "timeline", [](const ResourceFile& f) {
             return ReadTimelineAsset(f.bytes, f.path);
         }});
}

}  // namespace engine
