#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace game {

class MidnightManager;

// On the day panel: its animation's end asks for the next scene, which follows a second later.
class DayText : public engine::Behaviour {
public:
    static constexpr float LOAD_DELAY = 1.0f;
    void Reflect(engine::FieldVisitor& v) override;
    void DelayedLoadNextScene();

protected:
    void Start() override;

private:
    engine::Ref<MidnightManager> midnightManager_;
};

// The shade behind the midnight home dialog: a tap on it closes the dialog, without a sound.
class MidnightHomeOverlayPanel final : public DialogShade {};

}  // namespace game
