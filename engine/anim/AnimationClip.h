#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Resource.h"

namespace engine {

class GameObject;

// A method called by name at a moment of a clip: every behaviour of the animated object that lists
// it with v.Method in its Reflect is called, as with the mainstream engines' animation events.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
};

// Keyframed curves of properties of an object and its descendants, with events. Loaded from a
// ".json" file of kind "clip", or written inline as a state's "clip" in a controller:
//   {"kind": "clip", "length": 1.0, "loop": false,
//    "curves": [
//      {"path": "Panel", "property": "localPosition.y", "keys": [[0, -200], [0.25, 0]]},
//      {"path": "Panel", "property": "localScale", "keys": [[0, [0.8, 0.8, 1]], [0.25, [1, 1, 1]]]},
//      {"path": "Panel", "property": "active", "keys": [[0, 1], [0.9, 0]]},
//      {"path": "Panel", "component": "Image", "field": "color.a", "keys": [[0, 0], [0.25, 1]]},
//      {"path": "Panel/Title", "component": "Text", "field": "color", "keys": [[0, [1, 1, 1, 1]]]}],
//    "events": [{"time": 1.0, "function": "DestroyIt"}]}
// A key is [time, value]; the value is a number, or an array of the property's channels. A
// property or field may name one channel: ".x" ".y" ".z" ".w" or ".r" ".g" ".b" ".a". "length"
// defaults to the last key or event.
class AnimationClip : public Resource {
public:
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Where the clip is after `elapsed` seconds of play: wrapped when looping, held at the end otherwise.
    float ClipTime(double elapsed) const;

    // Writes every curve's value at clipTime into root and its descendants.
    void Sample(GameObject& root, float clipTime) const;

    // Sends the events whose moments fall in the play interval (from, to] (from itself too when
    // includeFrom, for the first interval after the clip starts), in time order; a looping clip
    // sends its events again on every pass, however far one interval jumps. Stops as soon as
    // `playing` turns false (an event may destroy or deactivate the player) and returns false then.
    bool FireEvents(GameObject& receiver, double from, double to, bool includeFrom,
                    const std::function<bool()>& playing) const;

private:
    void Send(GameObject& receiver, const AnimationEvent& event) const;
};

}  // namespace engine
