#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class World;

// A component that takes part in the frame. The engine calls, in this order:
//   Awake      once, when the object is first active in the hierarchy; every component of the object
//              exists and its fields are loaded, references resolved. Called even if disabled.
//   OnEnable   each time the behaviour becomes enabled and active in the hierarchy.
//   Start      once, before its first FixedUpdate or Update: every object of the scene has had Awake.
//   FixedUpdate 0..n times a frame, every Time::fixedDeltaTime of game time.
//   Update, LateUpdate  once a frame while enabled and active.
//   OnDisable  when it stops being enabled and active (also before OnDestroy).
//   OnDestroy  once, when destroyed, if Awake ran.
//   OnApplicationQuit  once, when the application is about to quit (the platform's quit, a quit
//              asked for, or the engine shutting down), to every started, enabled and active
//              behaviour, before any object is destroyed.
// Callbacks may throw: the frame loop logs the error with the object path and goes on. A behaviour
// whose Awake threw gets no further callbacks, and is never active and enabled.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the coroutine up to its first wait, then resumes it from the frame loop. It stops when
    // this behaviour is destroyed or its object deactivated; disabling the behaviour does not stop it.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Calls a method listed by name in Reflect after `delay` seconds of game time. Timed calls go on
    // while the behaviour is disabled or its object inactive, and end with CancelInvoke or destruction.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Calls a method listed by name in Reflect now; throws if there is none.
    void CallMethod(const std::string& method);
    bool HasMethod(const std::string& method);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool failed_ = false;  // Awake threw: no further callbacks
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
