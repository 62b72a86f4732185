/*
 * Hides the cube each time the logo is enabled; the two methods registered in Reflect then show it
 * and start its "Close" animation, which leaves the cube object itself active here.
 */
#include "game/menu/Logo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/menu/MenuSteps.h"

namespace game {

void Logo::OnEnable() {
    menu::SetShown(logoCube, false);
}

void Logo::ActiateLogoCube() {
    menu::SetShown(logoCube, true);
}

void Logo::CloseLogoCube() {
    if (logoCube)
        menu::Fire(logoCube->GetComponent<engine::Animator>(), "Close");
}

void Logo::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("logoCube", logoCube);
    v.Method("ActiateLogoCube", [this] { ActiateLogoCube(); });
    v.Method("CloseLogoCube", [this] { CloseLogoCube(); });
}

}  // namespace game
