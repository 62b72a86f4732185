/*
 * Builds a clip from JSON and rejects whatever the playing code could not handle, with the place
 * of the fault in the message. A clip is read curve by curve: first the target, then its shape
 * from PropertyWriter, which decides how many numbers each key must hold, and then the keys.
 * Length and events are checked last, because the default length depends on both curves and
 * events. A clip held by another document is either read in place or loaded through Resources by
 * its path.
 */
#include "engine/anim/AnimationClipReader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimationLoadError.h"
#include "engine/anim/PropertyWriter.h"
#include "engine/core/math/FloatRange.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

// The letters of positions and of colours share the indices 0 to 3, and -1 marks a letter that
// names no channel.
int ChannelIndex(char c) {
    switch (c) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            return -1;
    }
}

// "color.a" -> ("color", 3); "color" -> ("color", -1).
std::string SplitChannel(const JsonCursor& curve, const char* key, int& channel) {
    std::string name = curve.String(key);
    channel = -1;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return name;
    // Exactly one character may follow the last dot: in "color.a" the dot is at 5 and the size is
    // 7, so it passes, while "color.alpha" fails.
    if (dot + 2 != name.size() || ChannelIndex(name.back()) < 0) {
        curve.FailMember(key, "expected a name, or a name and one channel: .x .y .z .w or .r .g .b .a");
    }
    channel = ChannelIndex(name.back());
    return name.substr(0, dot);
}

CurveTarget ReadTarget(const JsonCursor& curve) {
    CurveTarget target;
    target.path = curve.String("path", "");
    // Either member alone selects this branch, so a half-given pair is treated as a component
    // field and not as a property. The kind stays as CurveTarget initialises it.
    if (curve.Has("component") || curve.Has("field")) {
        if (curve.Has("property"))
            curve.Fail("give either \"property\" or \"component\" and \"field\", not both");
        target.component = curve.String("component");
        target.field = SplitChannel(curve, "field", target.channel);
        return target;
    }
    std::string property = SplitChannel(curve, "property", target.channel);
    if (property == "localPosition")
        target.kind = CurveTarget::Kind::LOCAL_POSITION;
    else if (property == "localEulerAngles")
        target.kind = CurveTarget::Kind::LOCAL_EULER_ANGLES;
    else if (property == "localScale")
        target.kind = CurveTarget::Kind::LOCAL_SCALE;
    else if (property == "active" && target.channel < 0)
        target.kind = CurveTarget::Kind::ACTIVE;
    else {
        // "active" with a channel, such as "active.x", ends here too, because an on/off state has
        // no channels.
        curve.FailMember("property",
                         "expected localPosition, localEulerAngles, localScale or active "
                         "(component fields take \"component\" and \"field\")");
    }
    return target;
}

// The range is tested on the double before it is narrowed, so a number too large for a float is an
// error. Booleans count as 1 and 0 in step curves only. The function relies on Fail not returning.
float KeyNumber(const JsonCursor& key, const nlohmann::json& v, bool step) {
    if (v.is_number() && FitsFloat(v.get<double>()))
        return static_cast<float>(v.get<double>());
    if (v.is_number())
        key.Fail("the value " + JsonCursor::Show(v) + " is not a finite number within the range of a float");
    if (step && v.is_boolean())
        return v.get<bool>() ? 1.0f : 0.0f;
    key.Fail("the value " + JsonCursor::Show(v) + " is not a number");
}

// With one channel the value must be a plain number, so [0, [5]] is rejected. With three channels,
// [0.25, [1, 1, 1]] fills the first three entries of value.
Keyframe ReadKey(const JsonCursor& key, int channels, bool step) {
    const auto& k = key.json();
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !FitsFloat(k[0].get<double>())) {
        key.Fail("is " + JsonCursor::Show(k) + ", expected [time, value]");
    }
    Keyframe out;
    out.time = k[0].get<float>();
    const auto& v = k[1];
    if (channels == 1) {
        out.value[0] = KeyNumber(key, v, step);
    } else if (v.is_array() && v.size() == static_cast<size_t>(channels)) {
        for (size_t i = 0; i < v.size(); ++i) out.value[i] = KeyNumber(key, v[i], step);
    } else {
        key.Fail("the value " + JsonCursor::Show(v) + " should be an array of " + std::to_string(channels) +
                 " numbers");
    }
    return out;
}

AnimationCurve ReadCurve(const JsonCursor& curve) {
    curve.ExpectObject({"path", "property", "component", "field", "keys"});
    AnimationCurve out;
    out.target = ReadTarget(curve);
    PropertyWriter::Shape shape;
    // ShapeOf does not know the place in the file, so its exception is turned into a failure at
    // this curve.
    try {
        shape = PropertyWriter::ShapeOf(out.target);
    } catch (const std::invalid_argument& e) {
        curve.Fail(e.what());
    }
    out.step = shape.step;
    // A target with a named channel takes one number per key, kept in value[0] whichever channel
    // it is: "localPosition.y" has dimension 1, not 3.
    out.dimensions = out.target.channel < 0 ? shape.dimensions : 1;
    for (const JsonCursor& key : curve.Elements("keys", "key")) {
        Keyframe k = ReadKey(key, out.dimensions, out.step);
        // Times must rise strictly, because Evaluate searches the keys by time and divides by the
        // gap between neighbours. A second key at 0.25 would make that gap zero.
        if (k.time < 0.0f || (!out.keys.empty() && k.time <= out.keys.back().time)) {
            key.Fail("time " + JsonCursor::Show(key.json()[0]) +
                     " should be 0 or more and later than the key before");
        }
        out.keys.push_back(k);
    }
    // Evaluate reads the first key and ReadAnimationClip the last one without testing for an empty
    // list.
    if (out.keys.empty())
        curve.Fail("\"keys\" is missing or empty; give at least one [time, value]");
    return out;
}

}  // namespace

std::shared_ptr<AnimationClip> ReadAnimationClip(const JsonCursor& at) {
    at.ExpectObject({"kind", "length", "loop", "curves", "events"});
    if (at.Has("kind") && at.String("kind") != "clip")
        at.FailMember("kind", "expected \"clip\"");
    auto clip = std::make_shared<AnimationClip>();
    // For an inline clip this is its position in the owning document. The log entry for an event
    // with no receiver shows it.
    clip->path = at.where();
    clip->loop = at.Bool("loop", false);
    float end = 0.0f;
    for (const JsonCursor& c : at.Elements("curves", "curve")) {
        clip->curves.push_back(ReadCurve(c));
        end = std::max(end, clip->curves.back().keys.back().time);
    }
    for (const JsonCursor& e : at.Elements("events", "event")) {
        e.ExpectObject({"time", "function"});
        AnimationEvent event{e.Number("time"), e.String("function")};
        if (event.function.empty())
            e.FailMember("function", "expected the name of a method");
        clip->events.push_back(event);
        end = std::max(end, event.time);
    }
    // With the last key at 0.25 and an event at 1.0, the default length is 1.0. A given length may
    // be shorter than the curves, but not shorter than the last event.
    clip->length = at.Number("length", end);
    // A looping clip of length 0 has no pass to repeat, so it is refused, while a clip that plays
    // once may have length 0.
    if (clip->length < 0.0f || (clip->loop && clip->length == 0.0f)) {
        at.Fail("\"length\" is " + JsonCursor::ShowNumber(clip->length) + ", expected a length above 0" +
                (clip->loop ? " for a looping clip" : " or 0"));
    }
    for (const AnimationEvent& e : clip->events) {
        if (e.time < 0.0f || e.time > clip->length) {
            at.Fail("event \"" + e.function + "\" at " + JsonCursor::ShowNumber(e.time) +
                    " s lies outside the clip (0 to " + JsonCursor::ShowNumber(clip->length) + " s)");
        }
    }
    // FireEvents sends events in stored order within a pass. The stable sort keeps events at the
    // same time in the order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

std::shared_ptr<AnimationClip> ReadAnimationClip(const std::string& bytes, const std::string& path) {
    nlohmann::json doc = ParseJsonFile(bytes, path);
    return ReadAnimationClip(JsonCursor(doc, path, ThrowAnimationLoadError));
}

std::shared_ptr<AnimationClip> ReadClipMember(const JsonCursor& owner, const char* key) {
    JsonCursor member = owner.Member(key);
    // An object is read on the spot as a clip of its own; anything else must be a string with a
    // content path.
    if (member.json().is_object())
        return ReadAnimationClip(member);
    std::string path = owner.String(key);
    std::shared_ptr<AnimationClip> clip;
    // Failures inside the clip file are reported again at the owner, so the message names both the
    // member's document and the clip. A null result means that no such file exists, and is
    // reported separately.
    try {
        clip = Resources::Load<AnimationClip>(path);
    } catch (const std::exception& e) {
        owner.Fail("the clip \"" + path + "\" cannot be loaded: " + e.what());
    }
    if (!clip)
        owner.FailMember(key, "but there is no clip file at that content path");
    return clip;
}

}  // namespace engine
