/*
 * Places a score pop-up once at start, from its own x and the summed offsets of its ancestors, and
 * on enabling moves its grandparent, the row, to the last sibling place.
 */
#include "game/menu/StageScorePanelContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/menu/PopUpPlacement.h"

namespace game {

void StageScorePanelContainer::Start() {
    engine::RectTransform* self = gameObject()->rectTransform();
    if (!self)
        return;
    float ancestors = 0.0f;
    engine::Transform* t = transform()->parent();
    // Level 1, the direct parent, is climbed past without being added; levels 2 to 4 count where
    // they have a RectTransform.
    for (int level = 1; level <= 4 && t; ++level, t = t->parent()) {
        auto* rect = t->gameObject()->rectTransform();
        if (level >= 2 && rect)
            ancestors += rect->anchoredPosition().x;
    }
    engine::Vector2 p = self->anchoredPosition();
    p.x = PopUpPlacement::ScorePanelX(ancestors, p.x, self->rect().width);
    self->SetAnchoredPosition(p);
}

void StageScorePanelContainer::OnEnable() {
    engine::Transform* button = transform()->parent();
    if (engine::Transform* row = button ? button->parent() : nullptr)
        row->SetAsLastSibling();
}

}  // namespace game
