#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class StageStatus;

// One page of a stage list: its entries appear one after another.
class StageSelectionPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<StageStatus>> stageList;

    void ActivateStageStatus(bool isFirst);
    void DeactivateStageStatus();
    void CloseStageStatus();
    void SetInteractableFalse();

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Coroutine Reveal(bool isFirst);
    engine::Coroutine CloseEntries();
    void HideEntries();
};

}  // namespace game
