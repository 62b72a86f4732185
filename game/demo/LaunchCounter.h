#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Counts the runs of the engine check scene in the preference store and logs the count.
class LaunchCounter : public engine::Behaviour {
public:
    std::string key = "ENGINE_CHECK_RUNS";

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
