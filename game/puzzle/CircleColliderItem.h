#pragma once

#include "engine/core/Ref.h"
#include "game/puzzle/Item.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

// A circle (OVERALL: circleCol1 grows) or a bar with round ends (VERTICAL, HORIZONTAL: circleCol2
// is the far end disc and the box fills between the two). When the template leaves the discs unset,
// they are the object's first and second circle colliders.
class CircleColliderItem : public Item {
public:
    engine::Ref<engine::CircleCollider2D> circleCol1;
    engine::Ref<engine::CircleCollider2D> circleCol2;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void ChangeColliderSize(int sizeDelta) override;
};

}  // namespace game
