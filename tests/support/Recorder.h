#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::testing {

// A behaviour that writes each callback it receives, as "Awake A" with A its object's name, to one
// shared list, so a test can compare the whole order with what it expects. Hooks let a test act
// inside a callback (destroy, deactivate, throw).
class Recorder : public Behaviour {
public:
    static std::vector<std::string>& calls();

    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    int updates = 0;
    std::string label;  // reflected, so copies and scene files keep it

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Record(const char* callback);
};

// A Recorder that is a distinct derived type, for lookups by base class.
class DerivedRecorder : public Recorder {};

}  // namespace engine::testing
