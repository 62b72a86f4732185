/*
 * Activates the direct children of its object during Awake when activeOnAwake is set, and
 * otherwise leaves their state alone.
 */
#include "game/presentation/BlackCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void BlackCanvas::Awake() {
    if (!activeOnAwake)
        return;
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(true);
}

void BlackCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("activeOnAwake", activeOnAwake);
}

}  // namespace game
