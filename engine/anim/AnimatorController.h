#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resource.h"

namespace engine {

// The state machine an Animator runs. Loaded from a ".json" file of kind "animator":
//   {"kind": "animator",
//    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Count", "type": "int", "default": 0}],
//    "defaultState": "Hidden",
//    "states": [
//      {"name": "Hidden", "clip": "Animations/Banner Hidden"},
//      {"name": "Open", "speed": 1, "clip": {"length": 3.5, "curves": [...], "events": [...]},
//       "transitions": [{"to": "Hidden", "exitTime": 1}]}],
//    "anyState": [{"to": "Open", "conditions": ["Open"]}]}
// Parameter types are "trigger", "bool", "int" and "float". A state's clip is inline or a content
// path; a state without one lasts no time. "defaultState" defaults to the first state.
// A transition fires when all its conditions hold and, with "exitTime", once the state's normalised
// time has reached it (on every pass of a looping clip when below 1). Conditions are a parameter
// name (a trigger that is set, or a bool that is true) or
//   {"parameter": "Count", "mode": "greater", "threshold": 2}
// with mode "if", "ifNot", "greater", "less", "equals" or "notEqual". Transitions of "anyState"
// are tried first, then the state's own, in file order. States switch at once: "duration" may only
// be 0, as there is no blending. An "anyState" transition may re-enter the state it leads to
// unless "canTransitionToSelf" is false.
class AnimatorController : public Resource {
public:
    enum class ParameterType { TRIGGER, BOOL, INT, FLOAT };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::TRIGGER;
        float defaultValue = 0.0f;  // bools and triggers 0 or 1, ints whole
    };
    struct Condition {
        enum class Mode { IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL };
        size_t parameter = 0;
        Mode mode = Mode::IF;
        float threshold = 0.0f;

        bool Holds(const std::vector<float>& values) const;
    };
    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the state
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // null: an empty state
        float speed = 1.0f;
        std::vector<Transition> transitions;

        float length() const { return clip ? clip->length : 0.0f; }
        bool loop() const { return clip && clip->loop; }
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;  // at least one
    std::vector<Transition> anyStateTransitions;
    size_t defaultState = 0;

    // Indexes by name, -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
