#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class StageScoreButton;

// One story day of the scoreboard: its day label and a score button per stage.
class StageScoreButtonHolder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> dayText;
    std::vector<engine::Ref<StageScoreButton>> scoreButtonList;

    void ActivateScoreButtons(float delay);
    void CloseScoreButtons(float delay);
    void DeactivateScoreButtons();
    void SetInteractive(bool interactive);

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Coroutine Activate(float delay);
    engine::Coroutine Close(float delay);
};

}  // namespace game
