/*
 * Works through a list of UI names with one simulated finger: it steps frames until the named
 * object can be pressed, taps its centre, then steps on while the scene settles. A later name may
 * therefore be an object that an earlier press brings up.
 */
#include "game/autoplay/UIPresses.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/StagePoints.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

namespace {
// Null while the object is absent, inactive or refused by either kind of button; an object with
// neither component passes.
engine::GameObject* Pressable(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go || !go->activeInHierarchy())
        return nullptr;
    if (auto* selectable = go->GetComponent<engine::Selectable>();
        selectable && !selectable->IsInteractable())
        return nullptr;
    if (auto* button = go->GetComponent<PressReleaseButton>(); button && !button->isInteractive)
        return nullptr;
    return go;
}
}  // namespace

void PressInTurn(engine::Engine& engine, const std::vector<std::string>& names, int settleFrames,
                 int maxFrames) {
    // With the defaults each name adds 1200 + 90 + 2 = 1292, so two names give 2584.
    AutoplayFinger finger(engine, static_cast<int>(names.size()) * (maxFrames + settleFrames + 2));
    for (const std::string& name : names) {
        int waited = 0;
        while (!Pressable(name)) {
            // The count restarts for each name, and maxFrames steps are taken before this throws.
            if (++waited > maxFrames)
                throw std::runtime_error("\"" + name + "\" never showed to be pressed");
            finger.Step();
        }
        finger.Tap(ScreenPointOfRectCentre(*Pressable(name)->transform()));
        finger.Step(settleFrames);
    }
}

}  // namespace game
