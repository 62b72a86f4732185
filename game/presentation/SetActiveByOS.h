#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/LayoutEnums.h"

namespace game {

// Shows or hides its object on one platform: on Android, a target of ANDROID sets the object's
// active state to `active`; every other case leaves it as authored.
class SetActiveByOS : public engine::Behaviour {
public:
    OS targetOS = OS::OTHERS;
    bool active = true;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

}  // namespace game
