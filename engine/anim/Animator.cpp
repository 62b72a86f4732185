/*
 * Runs a state machine of animation clips on each animator's object: the frame step advances play
 * time, follows transitions whose conditions hold, writes clip values and fires clip events.
 * Instances list themselves on construction, and UpdateAll walks that list. A newly assigned
 * controller takes effect lazily, when a parameter call, Play, OnEnable or the frame step goes
 * through Bind. Within a step NextTransition looks ahead, PlayTo plays up to the point found and
 * Advance enters the next state. They share the state time, parameter values and entry serial,
 * which event code may change in the middle of a step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using Type = AnimatorController::ParameterType;

// Enough for any sensible chain of instant states in one frame; ends a loop of empty states that
// lead to each other.
constexpr int kMaxTransitionsPerStep = 8;

// Built on first use, so an animator constructed during static initialisation still finds the list
// ready.
InstanceList<Animator>& Instances() {
    static InstanceList<Animator> list;
    return list;
}

const char* ParameterTypeName(Type type) {
    switch (type) {
        case Type::TRIGGER:
            return "trigger";
        case Type::BOOL:
            return "bool";
        case Type::INT:
            return "int";
        case Type::FLOAT:
            return "float";
    }
    return "?";
}

}  // namespace

Animator::Animator() {
    Instances().Add(this);
}

Animator::~Animator() {
    Instances().Remove(this);
}

void Animator::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("runtimeAnimatorController", runtimeAnimatorController);
    v("speed", speed);
}

void Animator::UpdateAll(float deltaTime) {
    Instances().ForEach([deltaTime](Animator& a) {
        // Tested at each animator's own turn, so one that an earlier animator's event switched off
        // is skipped.
        if (a.isActiveAndEnabled())
            World::Guarded(&a, "Animator", [&] { a.Advance(deltaTime); });
    });
}

// With an unchanged controller Bind enters nothing, so this Enter is what restarts the default
// state on re-enabling.
void Animator::OnEnable() {
    if (Bind())
        Enter(bound_->defaultState, 0.0);
}

void Animator::OnDisable() {
    ResetParameters();
}

// Compares pointers, so assigning the same controller again keeps the current state and
// parameters. Returns false when no controller is set.
bool Animator::Bind() {
    if (runtimeAnimatorController != bound_) {
        bound_ = runtimeAnimatorController;
        ResetParameters();
        if (bound_)
            Enter(bound_->defaultState, 0.0);
    }
    return bound_ != nullptr;
}

// Keeps values_ parallel to the controller's parameters: conditions and lookups use the same index
// for both.
void Animator::ResetParameters() {
    values_.clear();
    if (!bound_)
        return;
    for (const auto& p : bound_->parameters) values_.push_back(p.defaultValue);
}

// The new serial marks every entry, even into the state already playing. The pending flag lets
// events exactly at stateTime fire on the next PlayTo.
void Animator::Enter(size_t state, double stateTime) {
    state_ = state;
    stateTime_ = stateTime;
    entryPending_ = true;
    ++stateSerial_;
}

// The pointer leads into values_, so it must be used at once: a rebind or disable rebuilds that
// vector. Null means the call was logged and is to be ignored.
float* Animator::Parameter(const std::string& name, Type type, const char* caller) {
    if (!Bind()) {
        LogError(std::string(caller) + "(\"" + name + "\") on " + DebugName() +
                 ": no runtimeAnimatorController is set");
        return nullptr;
    }
    int index = bound_->FindParameter(name);
    if (index < 0) {
        LogError(std::string(caller) + ": parameter \"" + name + "\" does not exist in controller \"" +
                 bound_->path + "\" of " + DebugName());
        return nullptr;
    }
    const auto& p = bound_->parameters[static_cast<size_t>(index)];
    if (p.type != type) {
        LogError(std::string(caller) + ": parameter \"" + name + "\" of controller \"" + bound_->path +
                 "\" is a " + ParameterTypeName(p.type) + ", not a " + ParameterTypeName(type));
        return nullptr;
    }
    return &values_[static_cast<size_t>(index)];
}

void Animator::SetTrigger(const std::string& name) {
    if (float* v = Parameter(name, Type::TRIGGER, "SetTrigger"))
        *v = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Parameter(name, Type::TRIGGER, "ResetTrigger"))
        *v = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Parameter(name, Type::BOOL, "SetBool"))
        *v = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    // Every type is stored as a float, so integers beyond 2^24 may be rounded.
    if (float* v = Parameter(name, Type::INT, "SetInteger"))
        *v = static_cast<float>(value);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Parameter(name, Type::FLOAT, "SetFloat"))
        *v = value;
}

bool Animator::GetBool(const std::string& name) {
    float* v = Parameter(name, Type::BOOL, "GetBool");
    return v && *v != 0.0f;
}

int Animator::GetInteger(const std::string& name) {
    float* v = Parameter(name, Type::INT, "GetInteger");
    return v ? static_cast<int>(*v) : 0;
}

float Animator::GetFloat(const std::string& name) {
    float* v = Parameter(name, Type::FLOAT, "GetFloat");
    return v ? *v : 0.0f;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!Bind())
        throw std::logic_error("Play(\"" + stateName + "\") on " + DebugName() +
                               ": no runtimeAnimatorController is set");
    int index = bound_->FindState(stateName);
    if (index < 0) {
        throw std::invalid_argument("Play: controller \"" + bound_->path + "\" of " + DebugName() +
                                    " has no state \"" + stateName + "\"");
    }
    const auto& state = bound_->states[static_cast<size_t>(index)];
    Enter(static_cast<size_t>(index), static_cast<double>(std::max(0.0f, normalizedTime)) * state.length());
}

std::string Animator::currentStateName() const {
    return bound_ ? bound_->states[state_].name : std::string();
}

// Not wrapped for loops: 5 s into a 2 s state gives 2.5. A state without length counts as
// finished.
float Animator::normalizedTime() const {
    if (!bound_)
        return 0.0f;
    float length = bound_->states[state_].length();
    return length > 0.0f ? static_cast<float>(stateTime_ / length) : 1.0f;
}

// Exit moment in state time, never earlier than now. For a 2 s loop with exitTime 0.25 at 4.1 s,
// two full passes add 4 to 0.5, giving 4.5.
double Animator::ExitPoint(const Transition& t) const {
    const auto& state = bound_->states[state_];
    double length = state.length();
    if (length <= 0.0)
        return stateTime_;
    double point = t.exitTime * length;
    // Below 1 on a looping clip the exit time comes round on every pass.
    if (state.loop() && t.exitTime < 1.0f)
        point += std::floor(stateTime_ / length) * length;
    return std::max(point, stateTime_);
}

// Finds the earliest transition due by `reach`, a state time, and puts its moment in `at`, which
// stays infinite if there is none. Any-state transitions are considered first and so win ties.
const Animator::Transition* Animator::NextTransition(double reach, double& at) const {
    const Transition* best = nullptr;
    at = std::numeric_limits<double>::infinity();
    auto consider = [&](const std::vector<Transition>& list, bool fromAny) {
        for (const Transition& t : list) {
            if (fromAny && !t.canTransitionToSelf && t.to == state_)
                continue;
            // An empty condition list holds, leaving the exit time alone to decide.
            bool holds = std::all_of(t.conditions.begin(), t.conditions.end(),
                                     [&](const auto& c) { return c.Holds(values_); });
            if (!holds)
                continue;
            double when = t.hasExitTime ? ExitPoint(t) : stateTime_;
            if (when <= reach && when < at) {  // ties go to the one listed first
                best = &t;
                at = when;
            }
        }
    };
    consider(bound_->anyStateTransitions, true);
    consider(bound_->states[state_].transitions, false);
    return best;
}

bool Animator::PlayTo(double to) {
    const auto& state = bound_->states[state_];
    double from = stateTime_;
    bool withEntry = entryPending_;
    // Stored before events fire, since an event may call Play, whose new time and pending entry
    // must not be overwritten.
    stateTime_ = to;
    entryPending_ = false;
    if (!state.clip)
        return true;
    // Comparing serials rather than state indices also catches an event that restarts this same
    // state. PlayTo then returns false and Advance drops the transition it had chosen.
    uint64_t serial = stateSerial_;
    GameObject& go = *gameObject();
    state.clip->Sample(go, state.clip->ClipTime(to));
    auto playing = [this, serial] { return isActiveAndEnabled() && stateSerial_ == serial; };
    return playing() && state.clip->FireEvents(go, from, to, withEntry, playing);
}

void Animator::Advance(float deltaTime) {
    if (!Bind())
        return;
    std::shared_ptr<AnimatorController> controller = bound_;  // an event may swap the controller
    // A negative step becomes zero, which still allows transitions that are due now and pending
    // entry events.
    double remaining = std::max(0.0f, deltaTime * speed);
    for (int hop = 0; hop < kMaxTransitionsPerStep; ++hop) {
        double rate = controller->states[state_].speed;
        double at = 0.0;
        const Transition* next = NextTransition(stateTime_ + remaining * rate, at);
        double start = stateTime_;
        if (!PlayTo(next ? at : stateTime_ + remaining * rate) || !next)
            return;
        // State time converts back to animator time through the rate: with 0.1 s left at rate 2,
        // playing 0.04 s of state time costs 0.02 and leaves 0.08 for the next state. At rate 0
        // nothing is spent.
        if (rate > 0.0)
            remaining = std::max(0.0, remaining - (at - start) / rate);
        // Triggers are used up only by the transition taken, and only once play has reached it
        // undisturbed; other triggers stay set for later steps.
        for (const auto& c : next->conditions) {
            if (controller->parameters[c.parameter].type == Type::TRIGGER)
                values_[c.parameter] = 0.0f;
        }
        Enter(next->to, 0.0);
    }
    // The hop limit was reached just after an Enter, so this shows the last state's first pose and
    // fires its events at time 0. The time left over is dropped.
    PlayTo(stateTime_);
}

}  // namespace engine
