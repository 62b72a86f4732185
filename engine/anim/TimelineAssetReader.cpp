/*
 * Builds a TimelineAsset from JSON in a single pass over its tracks. Each track's "type" picks a
 * reader, which checks the members and raises the shared `end` to the latest time the track needs.
 * That running end becomes the duration when the file gives none, so the tracks have to be read
 * first. Problems are reported through the JsonCursor, which is given ThrowAnimationLoadError to
 * raise them.
 */
#include "engine/anim/TimelineAssetReader.h"

#include <algorithm>

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/AnimationLoadError.h"
#include "engine/core/math/FloatRange.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonCursor.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

using Timeline = TimelineAsset;

// Shared by animation and audio tracks; a missing "start" means 0.
float Start(const JsonCursor& track) {
    float start = track.Number("start", 0.0f);
    if (start < 0.0f)
        track.FailMember("start", "expected a time of 0 or more");
    return start;
}

Timeline::ActivationTrack ReadActivation(const JsonCursor& track, float& end) {
    track.ExpectObject({"type", "path", "intervals", "postPlayback"});
    Timeline::ActivationTrack out;
    out.path = track.String("path", "");
    for (const JsonCursor& i : track.Elements("intervals", "interval")) {
        const auto& v = i.json();
        // The order matters: array, size and number type must hold before the elements are read,
        // and the range check precedes the narrowing to float. Start and end are compared as
        // floats, so [4, 4.00000001], which collapses to one float, is refused as empty.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
            !FitsFloat(v[0].get<double>()) || !FitsFloat(v[1].get<double>()) || v[0].get<float>() < 0.0f ||
            v[1].get<float>() <= v[0].get<float>()) {
            i.Fail("is " + JsonCursor::Show(v) + ", expected [start, end] with 0 <= start < end");
        }
        out.intervals.push_back({v[0].get<float>(), v[1].get<float>()});
        end = std::max(end, out.intervals.back().end);
    }
    std::string post = track.String("postPlayback", "revert");
    if (post == "revert")
        out.postPlayback = Timeline::PostPlayback::REVERT;
    else if (post == "active")
        out.postPlayback = Timeline::PostPlayback::ACTIVE;
    else if (post == "inactive")
        out.postPlayback = Timeline::PostPlayback::INACTIVE;
    else if (post == "leaveAsIs")
        out.postPlayback = Timeline::PostPlayback::LEAVE_AS_IS;
    else
        track.FailMember("postPlayback", "expected \"revert\", \"active\", \"inactive\" or \"leaveAsIs\"");
    return out;
}

Timeline::AnimationTrack ReadAnimation(const JsonCursor& track, float& end) {
    track.ExpectObject({"type", "path", "start", "clip"});
    Timeline::AnimationTrack out{track.String("path", ""), Start(track), ReadClipMember(track, "clip")};
    // A 5 second clip starting at 1 moves the end to 6.
    end = std::max(end, out.start + out.clip->length);
    return out;
}

Timeline::AudioTrack ReadAudio(const JsonCursor& track, float& end) {
    track.ExpectObject({"type", "path", "start", "clip"});
    Timeline::AudioTrack out;
    out.path = track.String("path", "");
    out.start = Start(track);
    // Without the member the clip stays null, which tells the player to use the source's own clip.
    if (track.Has("clip")) {
        std::string clip = track.String("clip");
        // A failure inside the audio loader is raised again at this track, so the message names
        // the timeline as well as the sound.
        try {
            out.clip = Resources::Load<AudioClip>(clip);
        } catch (const std::exception& e) {
            track.Fail("the audio clip \"" + clip + "\" cannot be loaded: " + e.what());
        }
        // A null result is a separate case from an exception: nothing was found at that path.
        if (!out.clip)
            track.FailMember("clip", "but there is no audio clip at that content path");
    }
    // Only the start counts, not the sound's length: a 10 second clip starting at 3 moves the end
    // to 3.
    end = std::max(end, out.start);
    return out;
}

}  // namespace

std::shared_ptr<TimelineAsset> ReadTimelineAsset(const std::string& bytes, const std::string& path) {
    nlohmann::json doc = ParseJsonFile(bytes, path);
    JsonCursor at(doc, path, ThrowAnimationLoadError);
    at.ExpectObject({"kind", "duration", "tracks"});
    // "kind" may be absent here, but a different kind is refused.
    if (at.Has("kind") && at.String("kind") != "timeline")
        at.FailMember("kind", "expected \"timeline\"");
    auto out = std::make_shared<Timeline>();
    out->path = path;
    float end = 0.0f;
    for (const JsonCursor& track : at.Elements("tracks", "track")) {
        std::string type = track.String("type");
        if (type == "activation")
            out->activationTracks.push_back(ReadActivation(track, end));
        else if (type == "animation")
            out->animationTracks.push_back(ReadAnimation(track, end));
        else if (type == "audio")
            out->audioTracks.push_back(ReadAudio(track, end));
        else
            track.FailMember("type", "expected \"activation\", \"animation\" or \"audio\"");
    }
    // A given duration replaces the computed end even when it is shorter. With no tracks and no
    // duration the result is 0.
    out->duration = at.Number("duration", end);
    if (out->duration < 0.0f)
        at.FailMember("duration", "expected a time of 0 or more");
    return out;
}

}  // namespace engine
