#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Dialog;

// The scene's side of its dialogs, given by its controller (menu, stage, midnight, ending).
class DialogScene {
public:
    // A release of the back key that no open dialog takes.
    virtual void OnBackKey() = 0;
    // Held while a dialog that locks touch is open: a stage's puzzle stops taking touches.
    virtual void LockTouch(bool /*locked*/) {}

protected:
    ~DialogScene() = default;
};

// The open dialogs of the run, the top one last: one per scene, with the dialogs of the run-wide
// views (sign-in, achievements) above every scene's. It reads the back key: one release closes the
// top dialog or, when that one leaves the key to the scene or none is open, goes to the scene.
// Made on first use as "Dialog Stack", kept across scenes.
class DialogStack : public engine::Behaviour {
public:
    static DialogStack& Get();
    static DialogStack* Existing() { return instance_; }

    // The scene's controller; it is forgotten with its object.
    template <typename Controller>
    void SetScene(Controller& controller) {
        sceneOwner_ = &controller;
        scene_ = &controller;
    }

    // Closes, through their owners, the open dialogs of `dialog`'s scene, then puts it on top.
    void Opening(Dialog& dialog);
    void Closed(Dialog& dialog);
    void LockTouch(bool locked);
    Dialog* Top();
    // The top dialog whose shade is `shade`.
    Dialog* OpenOver(const engine::GameObject& shade);
    // What one release of the back key does.
    void Back();

protected:
    void Update() override;

private:
    static inline engine::Ref<DialogStack> instance_;
    void Prune();
    DialogScene* Scene();

    std::vector<engine::Ref<Dialog>> open_;
    engine::Ref<engine::Behaviour> sceneOwner_;
    DialogScene* scene_ = nullptr;
};

}  // namespace game
