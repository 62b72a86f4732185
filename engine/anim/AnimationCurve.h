#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

// What one curve drives, relative to the animated object.
struct CurveTarget {
    enum class Kind { LOCAL_POSITION, LOCAL_EULER_ANGLES, LOCAL_SCALE, ACTIVE, FIELD };
    Kind kind = Kind::FIELD;
    std::string path;       // "" is the animated object itself, else a descendant: "Panel/Title"
    std::string component;  // FIELD: the registered component type ("Image")
    std::string field;      // FIELD: the reflected field ("color")
    int channel = -1;       // -1 drives every channel of the value, 0..3 only one (x y z w / r g b a)
};

// Up to four channels: a float, a vector or a colour.
using CurveValue = std::array<float, 4>;

struct Keyframe {
    float time = 0.0f;
    CurveValue value{};
};

// Keyframes of one property, linear between keys; before the first key the first value holds,
// after the last the last. Step curves (bools, `active`) hold each key's value until the next key.
struct AnimationCurve {
    CurveTarget target;
    std::vector<Keyframe> keys;  // by strictly rising time, at least one
    int dimensions = 1;          // channels of each key's value
    bool step = false;

    CurveValue Evaluate(float time) const;
};

}  // namespace engine
