#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// A button's way to change scene: its click calls LoadScene, which goes through the loading cover.
class SceneLoadButton : public engine::Behaviour {
public:
    std::string sceneTitle;

    void LoadScene();

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
