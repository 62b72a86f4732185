/*
 * Shifts a pop-up horizontally, once at start, using its own rect and its grandparent's.
 */
#include "game/menu/LboardWarningContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/menu/PopUpPlacement.h"

namespace game {

void LboardWarningContainer::Start() {
    engine::RectTransform* self = gameObject()->rectTransform();
    engine::Transform* up = transform()->parent();
    up = up ? up->parent() : nullptr;
    auto* grand = up ? up->gameObject()->rectTransform() : nullptr;
    // Without a RectTransform on both this object and its grandparent, the position is left as
    // laid out.
    if (!self || !grand)
        return;
    engine::Vector2 p = self->anchoredPosition();
    p.x = PopUpPlacement::WarningX(grand->anchoredPosition().x, grand->rect().width, p.x, self->rect().width);
    self->SetAnchoredPosition(p);
}

}  // namespace game
