#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A test-scene button that wipes the local progress: every key of the preference store.
class KillPrefButton : public engine::Behaviour {
public:
    void OnKillPrefButtonClicked();
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
