/*
 * Builds an AnimatorController from JSON and turns the names in it into indexes. The order of the
 * steps matters, because FindParameter and FindState search the controller while it is being
 * filled: parameters come first, then the names of the states, then their contents and the
 * transitions that refer to both. Values that break a rule are reported through the cursor's Fail
 * and FailMember, so what comes out has indexes that Animator can use without checking them again.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include <unordered_set>

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/AnimationLoadError.h"
#include "engine/scene/JsonCursor.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

using Controller = AnimatorController;
using Mode = Controller::Condition::Mode;
using Type = Controller::ParameterType;

std::string NameList(const std::vector<Controller::State>& states) {
    std::string out;
    for (const auto& s : states) out += (out.empty() ? "" : ", ") + s.name;
    return out;
}

void ReadParameters(const JsonCursor& at, Controller& out) {
    std::unordered_set<std::string> names;  // a set: a scan per name would be quadratic in the count
    for (const JsonCursor& p : at.Elements("parameters", "parameter")) {
        p.ExpectObject({"name", "type", "default"});
        Controller::Parameter param;
        param.name = p.String("name");
        // insert reports false for a name already in the set, so one test finds duplicates and
        // records new names.
        if (param.name.empty() || !names.insert(param.name).second) {
            p.FailMember("name", "expected a name not used by another parameter");
        }
        std::string type = p.String("type");
        if (type == "trigger")
            param.type = Type::TRIGGER;
        else if (type == "bool")
            param.type = Type::BOOL;
        else if (type == "int")
            param.type = Type::INT;
        else if (type == "float")
            param.type = Type::FLOAT;
        else
            p.FailMember("type", "expected \"trigger\", \"bool\", \"int\" or \"float\"");
        // Bools take a JSON true or false and are stored as 1 or 0, while ints and floats take a
        // number.
        if (param.type == Type::BOOL) {
            param.defaultValue = p.Bool("default", false) ? 1.0f : 0.0f;
        } else if (p.Has("default")) {
            if (param.type == Type::TRIGGER)
                p.Fail("a trigger has no \"default\"; it starts unset");
            param.defaultValue = p.Number("default");
            // The cast drops the fraction: 2.5 becomes 2 and no longer matches, while 3 stays 3
            // and passes.
            if (param.type == Type::INT &&
                param.defaultValue != static_cast<float>(static_cast<int>(param.defaultValue))) {
                p.FailMember("default", "expected a whole number for an int parameter");
            }
        }
        // The position in this list is the parameter's index, used by conditions and by the
        // animator's values alike.
        out.parameters.push_back(param);
    }
}

// Accepts a bare parameter name or an object. The bare form leaves the mode empty, just like an
// object without one, so both share the path below. The parameters must have been read already.
Controller::Condition ReadCondition(const JsonCursor& c, const Controller& controller) {
    Controller::Condition out;
    std::string name;
    std::string mode;
    if (c.json().is_string()) {
        name = c.json().get<std::string>();
    } else {
        c.ExpectObject({"parameter", "mode", "threshold"});
        name = c.String("parameter");
        mode = c.String("mode", "");
    }
    int index = controller.FindParameter(name);
    if (index < 0)
        c.Fail("the parameter \"" + name + "\" is not declared under \"parameters\"");
    out.parameter = static_cast<size_t>(index);
    Type type = controller.parameters[out.parameter].type;
    bool numeric = type == Type::INT || type == Type::FLOAT;
    // Without a mode, a trigger or bool keeps the default Mode::IF. A number has no such default,
    // as it needs something to be compared with.
    if (mode.empty()) {
        if (numeric)
            c.Fail("the number parameter \"" + name + "\" needs a \"mode\" and a \"threshold\"");
        return out;
    }
    if (mode == "if")
        out.mode = Mode::IF;
    else if (mode == "ifNot")
        out.mode = Mode::IF_NOT;
    else if (mode == "greater")
        out.mode = Mode::GREATER;
    else if (mode == "less")
        out.mode = Mode::LESS;
    else if (mode == "equals")
        out.mode = Mode::EQUALS;
    else if (mode == "notEqual")
        out.mode = Mode::NOT_EQUAL;
    else
        c.FailMember("mode", "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
    // Numbers need a comparing mode and flags need "if" or "ifNot", so the pair is wrong when
    // numeric and flagMode are equal: an int with "if" (both true) or a bool with "greater" (both
    // false). Triggers are narrowed further to "if", and floats may not use the equality modes,
    // since computed floats seldom match a value exactly.
    bool flagMode = out.mode == Mode::IF || out.mode == Mode::IF_NOT;
    if (numeric == flagMode || (type == Type::TRIGGER && out.mode != Mode::IF) ||
        (type == Type::FLOAT && (out.mode == Mode::EQUALS || out.mode == Mode::NOT_EQUAL))) {
        c.FailMember("mode", "does not suit the parameter \"" + name + "\"");
    }
    // The flag modes compare with zero and never look at the threshold.
    if (!flagMode)
        out.threshold = c.Number("threshold");
    return out;
}

// Needs the names of all states in the controller already, as the target is looked up here and
// stored as an index.
Controller::Transition ReadTransition(const JsonCursor& t, const Controller& controller) {
    t.ExpectObject({"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    Controller::Transition out;
    std::string to = t.String("to");
    int index = controller.FindState(to);
    if (index < 0)
        t.FailMember("to", "which names no state; the states are " + NameList(controller.states));
    out.to = static_cast<size_t>(index);
    // Being present is what counts: an exitTime of 0 is still an exit time, so it also satisfies
    // the check for a transition without conditions.
    if (t.Has("exitTime")) {
        out.hasExitTime = true;
        out.exitTime = t.Number("exitTime");
        if (out.exitTime < 0.0f)
            t.FailMember("exitTime", "expected a normalised time of 0 or more");
    }
    if (t.Number("duration", 0.0f) != 0.0f) {
        t.FailMember("duration", "but states switch at once without blending; set 0 or leave it out");
    }
    out.canTransitionToSelf = t.Bool("canTransitionToSelf", true);
    for (const JsonCursor& c : t.Elements("conditions", "condition"))
        out.conditions.push_back(ReadCondition(c, controller));
    if (out.conditions.empty() && !out.hasExitTime) {
        t.Fail("a transition needs \"conditions\" or an \"exitTime\", or it would fire on every frame");
    }
    return out;
}

}  // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(const std::string& bytes,
                                                           const std::string& path) {
    nlohmann::json doc = ParseJsonFile(bytes, path);
    JsonCursor at(doc, path, ThrowAnimationLoadError);
    at.ExpectObject({"kind", "parameters", "defaultState", "states", "anyState"});
    // The kind may be left out, but one that is given has to match.
    if (at.Has("kind") && at.String("kind") != "animator")
        at.FailMember("kind", "expected \"animator\"");
    auto out = std::make_shared<Controller>();
    out->path = path;
    ReadParameters(at, *out);

    // Names first, so transitions may lead to states further down.
    std::vector<JsonCursor> states = at.Elements("states", "state");
    if (states.empty())
        at.Fail("\"states\" is missing or empty; a controller needs at least one state");
    std::unordered_set<std::string> names;
    // First pass: collects names only. The cursors are kept and relabelled in place, once the name
    // has proved usable, for the second pass to read from.
    for (JsonCursor& s : states) {
        s.ExpectObject({"name", "clip", "speed", "transitions"});
        Controller::State state;
        state.name = s.String("name");
        if (state.name.empty() || !names.insert(state.name).second) {
            s.FailMember("name", "expected a name not used by another state");
        }
        s = s.Relabel("state \"" + state.name + "\"");
        out->states.push_back(state);
    }
    // Second pass: both lists have the same order, so index i is the same state in each. The
    // reference into out->states stays valid because the list no longer grows.
    for (size_t i = 0; i < states.size(); ++i) {
        const JsonCursor& s = states[i];
        Controller::State& state = out->states[i];
        state.speed = s.Number("speed", 1.0f);
        // Speed 0 is allowed and freezes the state's time; Animator::Advance avoids dividing by
        // it.
        if (state.speed < 0.0f)
            s.FailMember("speed", "expected 0 or more (clips do not play backwards)");
        if (s.Has("clip"))
            state.clip = ReadClipMember(s, "clip");
        for (const JsonCursor& t : s.Elements("transitions", "transition")) {
            state.transitions.push_back(ReadTransition(t, *out));
        }
    }
    for (const JsonCursor& t : at.Elements("anyState", "\"Any State\" transition")) {
        out->anyStateTransitions.push_back(ReadTransition(t, *out));
    }
    // When it is left out the index stays 0, which exists because an empty state list was refused
    // above.
    if (at.Has("defaultState")) {
        int index = out->FindState(at.String("defaultState"));
        if (index < 0)
            at.FailMember("defaultState", "which names no state; the states are " + NameList(out->states));
        out->defaultState = static_cast<size_t>(index);
    }
    return out;
}

}  // namespace engine
