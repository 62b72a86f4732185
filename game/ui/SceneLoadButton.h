#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/ui/DialogStack.h"

namespace game {

// A button's way to change scene: its click calls LoadScene, which goes through the loading cover.
// With `onBackKey` the back key loads the scene too: the way back of a scene with no other back handling.
class SceneLoadButton : public engine::Behaviour, public DialogScene {
public:
    std::string sceneTitle;
    bool onBackKey = false;

    void LoadScene();
    void OnBackKey() override { LoadScene(); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
