#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resource.h"

namespace engine {

// A sequence a PlayableDirector plays once, from 0 to its duration. Tracks name their objects by
// paths relative to the director's object ("" is that object). Loaded from a ".json" file of kind
// "timeline":
//   {"kind": "timeline", "duration": 12,
//    "tracks": [
//      {"type": "activation", "path": "Subtitles", "intervals": [[0.5, 4], [6, 9.5]], "postPlayback":
//      "revert"},
//      {"type": "animation", "path": "Camera", "start": 1, "clip": "Animations/Cut Scene Camera"},
//      {"type": "audio", "path": "Music", "start": 0, "clip": "Sounds/Theme"}]}
// Activation: the object is active inside its intervals [start, end) and inactive outside them;
// when the timeline ends or is stopped it is "revert"ed to how it was before playing (the
// default), left "active", "inactive", or as it is ("leaveAsIs"). Animation: the clip (inline or
// a content path) plays from `start`, its events going to the bound object's behaviours, and holds
// its last frame. Audio: at `start` the bound object's AudioSource plays the clip (its own clip
// when the track names none); it is stopped when the timeline ends or is stopped. "duration" defaults to the
// end of the last activation interval or animation clip, or the last audio start.
class TimelineAsset : public Resource {
public:
    enum class PostPlayback { REVERT, ACTIVE, INACTIVE, LEAVE_AS_IS };
    struct Interval {
        float start = 0.0f;
        float end = 0.0f;
    };
    struct ActivationTrack {
        std::string path;
        std::vector<Interval> intervals;
        PostPlayback postPlayback = PostPlayback::REVERT;
    };
    struct AnimationTrack {
        std::string path;
        float start = 0.0f;
        std::shared_ptr<AnimationClip> clip;
    };
    struct AudioTrack {
        std::string path;
        float start = 0.0f;
        std::shared_ptr<AudioClip> clip;  // null: the source plays the clip it has
    };

    float duration = 0.0f;
    std::vector<ActivationTrack> activationTracks;
    std::vector<AnimationTrack> animationTracks;
    std::vector<AudioTrack> audioTracks;
};

}  // namespace engine
