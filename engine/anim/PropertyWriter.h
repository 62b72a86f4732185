#pragma once

#include "engine/anim/AnimationCurve.h"

namespace engine {

class GameObject;

// Writes curve values into the properties curves name: the transform's localPosition,
// localEulerAngles and localScale, the object's `active`, and any reflected bool, int, float,
// vector or colour field of a component found by its registered type name. Fields are reached
// through the component's Reflect, so every component's fields animate without code of its own.
class PropertyWriter {
public:
    struct Shape {
        int dimensions = 1;
        bool step = false;  // bools, ints and `active` jump from key to key
    };
    // The value shape of a target, for checking a file as it loads. Throws std::invalid_argument
    // naming the problem: an unregistered component type, an unknown field, a field of a kind
    // that cannot be animated, or a channel the value does not have.
    static Shape ShapeOf(const CurveTarget& target);

    // Writes into the object at target.path below root (root itself for ""). A missing object or
    // component is left alone, as a clip may outlive what it animates.
    static void Write(GameObject& root, const CurveTarget& target, const CurveValue& value);
};

}  // namespace engine
