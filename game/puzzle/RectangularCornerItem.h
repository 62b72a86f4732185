#pragma once

#include "engine/core/Ref.h"
#include "game/puzzle/Item.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

// An L of a vertical and a horizontal bar meeting at the corner the item's name gives. When the
// template leaves the bars unset, they are the object's first and second box colliders.
class RectangularCornerItem : public Item {
public:
    engine::Ref<engine::BoxCollider2D> boxColVertical;
    engine::Ref<engine::BoxCollider2D> boxColHorizontal;

    void Reflect(engine::FieldVisitor& v) override;
    bool KnowsItemName() const override;

protected:
    void Awake() override;
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
