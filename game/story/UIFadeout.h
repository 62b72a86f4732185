#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace game {

class EndingManager;

// Near the end of the ending: when this object is switched on, every animator of `animList` fades
// out and the ending is recorded.
class UIFadeout : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Animator>> animList;
    engine::Ref<EndingManager> endingManager;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

// The overlay behind the ending's home dialog: a tap closes the dialog.
class EndingHomeOverlayPanel final : public DialogShade {};

}  // namespace game
