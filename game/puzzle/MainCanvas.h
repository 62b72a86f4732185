#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/puzzle/PuzzleSeams.h"

namespace game {

// On "Main Canvas": the eight pivot handles, set in the scene, that items bind when selected.
class MainCanvas : public engine::Behaviour {
public:
    engine::Ref<ItemHandle> pivotLT, pivotLB, pivotRT, pivotRB, pivotL, pivotR, pivotT, pivotB;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
