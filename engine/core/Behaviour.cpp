/*
 * Passes a behaviour's enabled changes, coroutines and timed calls on to the World, and calls
 * methods by name. A name is looked up by running Reflect with a visitor that picks out one
 * method, so only methods listed there can be reached.
 */
#include "engine/core/Behaviour.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Finds one named method among those a behaviour lists in Reflect.
class MethodFinder : public SkippingVisitor {
public:
    explicit MethodFinder(const std::string& wanted) : wanted_(wanted) {}
    std::function<void()> found;

    void Method(const char* name, const std::function<void()>& call) override {
        // The first match wins, so a method listed earlier in Reflect, such as by a base class,
        // hides a later one of the same name.
        if (!found && wanted_ == name)
            found = call;
    }

private:
    const std::string& wanted_;
};

// Returns a copy that outlives the finder, or an empty function if there is no match. The copy may
// capture the behaviour itself, so it must not be kept beyond its life.
std::function<void()> FindMethod(Behaviour& b, const std::string& method) {
    MethodFinder finder(method);
    b.Reflect(finder);
    return finder.found;
}
}  // namespace

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    // Set before the World is told, so code run from there already sees the new state.
    enabled_ = value;
    World::Get().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    // alive() is tested before gameObject() is followed.
    return enabled_ && !failed_ && alive() && gameObject()->activeInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    return World::Get().StartCoroutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    World::Get().StopCoroutine(this, handle);
}

void Behaviour::StopAllCoroutines() {
    World::Get().StopAllCoroutines(this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // A repeat rate of 0 stands for a single call.
    InvokeRepeating(method, delay, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    // Checked now, so a misspelt name fails at the caller and not when the delay is over.
    if (!HasMethod(method)) {
        throw std::invalid_argument("Invoke: " + DebugName() + " has no method \"" + method +
                                    "\"; list it with v.Method in Reflect");
    }
    World::Get().AddTimedCall(this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    World::Get().CancelTimedCalls(this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& method) {
    World::Get().CancelTimedCalls(this, &method);
}

bool Behaviour::IsInvoking(const std::string& method) const {
    return World::Get().HasTimedCall(this, method);
}

void Behaviour::CallMethod(const std::string& method) {
    auto call = FindMethod(*this, method);
    if (!call)
        throw std::invalid_argument(DebugName() + " has no method \"" + method + "\"");
    call();
}

bool Behaviour::HasMethod(const std::string& method) {
    return static_cast<bool>(FindMethod(*this, method));
}

}  // namespace engine
