/*
 * Turns play time into a position within a clip, writes the curves' values at that position, and
 * calls the methods named by the clip's events. ClipTime gives the wrapped or held position that
 * Sample takes, while FireEvents works on unwrapped play time, so that it can tell the passes of a
 * looping clip apart. The methods leave the clip unchanged, so the caller keeps the elapsed time.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/PropertyWriter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

float AnimationClip::ClipTime(double elapsed) const {
    if (length <= 0.0f)
        return 0.0f;
    if (!loop)
        return static_cast<float>(std::min(elapsed, static_cast<double>(length)));
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
}

void AnimationClip::Sample(GameObject& root, float clipTime) const {
    for (const AnimationCurve& curve : curves)
        PropertyWriter::Write(root, curve.target, curve.Evaluate(clipTime));
}

bool AnimationClip::FireEvents(GameObject& receiver, double from, double to, bool includeFrom,
                               const std::function<bool()>& playing) const {
    // An interval that runs backwards sends nothing and still counts as playing.
    if (events.empty() || to < from)
        return true;
    auto inInterval = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    // A looping clip's event at clip time e happens at e, e + length, e + 2 length...
    bool repeats = loop && length > 0.0f;
    // Only passes that the interval touches are visited. With length 1, from 0.9 and to 2.1, the
    // passes are 0 to 2, and an event at 0 is sent for the moments 1 and 2 but not for 0.
    double first = repeats ? std::floor(from / length) : 0.0;
    double last = repeats ? std::floor(to / length) : 0.0;
    for (double pass = first; pass <= last; ++pass) {
        for (const AnimationEvent& e : events) {
            if (!inInterval(pass * length + e.time))
                continue;
            Send(receiver, e);
            if (!playing())
                return false;
        }
    }
    return true;
}

void AnimationClip::Send(GameObject& receiver, const AnimationEvent& event) const {
    bool received = false;
    for (Behaviour* b : receiver.GetComponents<Behaviour>()) {
        Ref<Behaviour> alive(b);  // an earlier receiver may have destroyed it
        if (!alive || !b->HasMethod(event.function))
            continue;
        received = true;
        World::Guarded(b, "animation event " + event.function,
                       [b, &event] { b->CallMethod(event.function); });
    }
    if (!received) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", static_cast<double>(event.time));
        Log("Animation event \"" + event.function + "\" of clip \"" + path + "\" at " + at +
            " s has no receiver on " + receiver.path() +
            ": list the method with v.Method in a behaviour's Reflect");
    }
}

}  // namespace engine
