#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Runs an AnimatorController on its object: one state at a time, its clip written into the object
// and its descendants, transitions on parameters and at exit times, clip events sent to the
// behaviours of this object. Animator::UpdateAll (through AnimationSystem::Update) steps every
// enabled animator once a frame, after Update and before LateUpdate.
//
// Becoming enabled and active starts the default state from its beginning; becoming disabled or
// inactive puts every parameter back to its default. A trigger stays set until a transition that
// names it fires (or ResetTrigger), so a trigger set in a state that cannot use it waits for one
// that can. An unknown parameter name is logged as an error (broken content) and ignored, as in the
// mainstream engines.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;  // multiplies the game time the states advance by; below 0 counts as 0

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name);
    int GetInteger(const std::string& name);
    float GetFloat(const std::string& name);

    // Jumps to a state at a normalised time; its events from that time on will fire. Throws for a
    // state the controller lacks.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);

    // "" while no controller runs.
    std::string currentStateName() const;
    // Time in the current state over its clip's length: 1 at the end of the first pass, above 1
    // after it (held non-looping clips, later passes of looping ones). An empty state is at 1.
    float normalizedTime() const;

    // Steps every enabled animator on an active object by deltaTime of game time, in creation order.
    static void UpdateAll(float deltaTime);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    // Takes up a new or changed runtimeAnimatorController; false when there is none.
    bool Bind();
    void ResetParameters();
    void Enter(size_t state, double stateTime);
    void Advance(float deltaTime);
    // The transition that fires first at or before state time `reach`, and when.
    const Transition* NextTransition(double reach, double& at) const;
    double ExitPoint(const Transition& t) const;
    // Moves the current state to state time `to`: writes its clip, sends its events. False when an
    // event stopped this animator or changed its state.
    bool PlayTo(double to);
    float* Parameter(const std::string& name, AnimatorController::ParameterType type, const char* caller);

    std::shared_ptr<AnimatorController> bound_;
    std::vector<float> values_;
    size_t state_ = 0;
    double stateTime_ = 0.0;     // seconds of clip time since the state was entered
    bool entryPending_ = false;  // the events at the entry time are still to come
    uint64_t stateSerial_ = 0;   // changes on every Enter, so a step sees a jump made by an event
};

}  // namespace engine
