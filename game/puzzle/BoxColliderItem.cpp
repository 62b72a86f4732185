#include "game/puzzle/BoxColliderItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace game {

void BoxColliderItem::ChangeColliderSize(int sizeDelta) {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box)
        return;
    const float d = static_cast<float>(sizeDelta);
    // The lower-left corner stays: the box grows by d and its centre moves by d / 2.
    const engine::Vector2 grow = scalingType == ItemScalingType::OVERALL    ? engine::Vector2{d, d}
                                 : scalingType == ItemScalingType::VERTICAL ? engine::Vector2{0, d}
                                                                            : engine::Vector2{d, 0};
    box->size += grow;
    box->offset += grow * 0.5f;
}

}  // namespace game
