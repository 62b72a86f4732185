#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Test-scene buttons that wipe progress: every key of the preference store, or the cloud saved game
// (overwritten with the local records, the first stage's record added when it is missing).
class KillPrefButton : public engine::Behaviour {
public:
    std::string firstStageName = "Stage101";  // the main menu's first stage

    void OnKillPrefButtonClicked();
    void OnKillCloudButtonClicked();
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
