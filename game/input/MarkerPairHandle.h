#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "game/input/OnScreenHandle.h"
#include "game/puzzle/ItemScalingType.h"

namespace game {

// A handle placed from a pair of the item's markers: (LB, RT) for items that grow both ways, (L, R)
// for horizontal bars and (B, T) for vertical ones. The move and delete handles.
class MarkerPairHandle : public OnScreenHandle {
public:
    engine::Ref<engine::Transform> curPivot1Trans;
    engine::Ref<engine::Transform> curPivot2Trans;
    ItemScalingType curItemType = ItemScalingType::OVERALL;
    engine::Vector2 handlePos;  // the handle's point in the item's world
    engine::Quaternion defaultRotation;
    engine::Vector3 defaultHandleScale;
    engine::Ref<engine::AudioSource> UICloseASRC;  // "UI Close ASRC", when the scene has it

    using OnScreenHandle::ChangeMaySetActive;
    void ChangeMaySetActive(bool maySetActive, engine::Camera* curCam, engine::Transform* curPivot1Trans,
                            engine::Transform* curPivot2Trans, Item* curItem) override;

protected:
    // World units between a bar and the handle beside it.
    static constexpr float BAR_OFFSET = 0.5f;

    void Start() override;
    void LateUpdate() override;
    engine::Vector3& StartScale() override { return defaultHandleScale; }
    // Gives the selected item back to its shelf slot with the close sound, then checks the goals.
    void GiveItemBack();
};

}  // namespace game
