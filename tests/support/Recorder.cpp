/*
 * Appends one line to a shared list for each callback, so that the order across several objects
 * can be read from one place.
 */
#include "tests/support/Recorder.h"

#include "engine/core/GameObject.h"

namespace engine::testing {

// Made on first use and shared by all recorders; entries stay from test to test until someone
// clears the list.
std::vector<std::string>& Recorder::calls() {
    static std::vector<std::string> list;
    return list;
}

void Recorder::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("label", label);
    v.Method("Ping", [this] { Record("Ping"); });
}

void Recorder::Record(const char* callback) {
    calls().push_back(std::string(callback) + " " + gameObject()->name);
}

void Recorder::Awake() {
    // Recorded before the hook runs, so the entry stands even when the hook throws.
    Record("Awake");
    if (onAwake)
        onAwake(*this);
}
void Recorder::OnEnable() {
    Record("OnEnable");
}
void Recorder::Start() {
    Record("Start");
    if (onStart)
        onStart(*this);
}
void Recorder::Update() {
    ++updates;
    Record("Update");
    if (onUpdate)
        onUpdate(*this);
}
void Recorder::LateUpdate() {
    Record("LateUpdate");
}
void Recorder::OnDisable() {
    Record("OnDisable");
}
void Recorder::OnDestroy() {
    Record("OnDestroy");
}

}  // namespace engine::testing
