/*
 * Fits an item's circle colliders, and its box if it has one, to a size change. Awake fills the
 * disc references that ChangeColliderSize later uses; each change is added to the present values,
 * and a missing collider is skipped.
 */
#include "game/puzzle/CircleColliderItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace game {

void CircleColliderItem::Reflect(engine::FieldVisitor& v) {
    Item::Reflect(v);
    v("circleCol1", circleCol1);
    v("circleCol2", circleCol2);
}

void CircleColliderItem::Awake() {
    // A scene reference names an object, not which of its two discs: take them in order.
    auto discs = gameObject()->GetComponents<engine::CircleCollider2D>();
    // A disc that the template has set is kept; the search fills only an empty reference.
    if (!circleCol1 && !discs.empty())
        circleCol1 = discs[0];
    if (!circleCol2 && discs.size() > 1)
        circleCol2 = discs[1];
    Item::Awake();
}

void CircleColliderItem::ChangeColliderSize(int sizeDelta) {
    const float d = static_cast<float>(sizeDelta);
    auto* box = GetComponent<engine::BoxCollider2D>();
    switch (scalingType) {
        case ItemScalingType::OVERALL:
            if (auto* disc = circleCol1.get()) {
                // Centre and radius change by the same d / 2, so the left and bottom edges stay:
                // radius 0.5 at (0.5, 0.5) with d = 2 becomes 1.5 at (1.5, 1.5).
                disc->offset += engine::Vector2{d / 2, d / 2};
                disc->radius += d / 2;
            }
            break;
        case ItemScalingType::HORIZONTAL:
            if (auto* disc = circleCol2.get())
                disc->offset += engine::Vector2{d, 0};
            if (box) {
                box->offset += engine::Vector2{d / 2, 0};
                box->size += engine::Vector2{d, 0};
            }
            break;
        case ItemScalingType::VERTICAL:
            if (auto* disc = circleCol2.get())
                disc->offset += engine::Vector2{0, d};
            if (box) {
                box->offset += engine::Vector2{0, d / 2};
                box->size += engine::Vector2{0, d};
            }
            break;
    }
}

}  // namespace game
