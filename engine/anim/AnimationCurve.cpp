/*
 * Finds the keys on either side of a time and blends them linearly, holding the end values outside
 * their range; keys must be sorted and not empty.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

CurveValue AnimationCurve::Evaluate(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end() || step)
        return std::prev(next)->value;
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    // Between keys at 0 and 0.25, time 0.1 gives 0.4.
    float f = (time - a.time) / (b.time - a.time);
    CurveValue out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

}  // namespace engine
