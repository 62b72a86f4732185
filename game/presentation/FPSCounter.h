#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Measures the real frame rate once every `frequency` seconds, shows it when `displayText` is set,
// and warns the player once per installation when the average of its readings (the last
// `fpsArrSize` at most) falls below `fpsStandard`. A reading across a stall (the game in the
// background, a long load) is dropped. At most one lives, kept across scenes.
class FPSCounter : public engine::Behaviour {
public:
    static inline engine::Ref<engine::GameObject> obj;

    engine::Ref<engine::Text> fpsText;
    engine::Ref<engine::Text> animCountText;
    engine::Ref<engine::Text> AACountText;
    bool displayText = false;
    bool isLastStage = false;  // the ending sets it: no readings are kept meanwhile
    int fpsArrSize = 20;
    int fpsStandard = 20;
    float frequency = 1.0f;
    bool alertDisplayed = false;
    int index = 0;
    std::vector<int> fpsArr;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    // A reading whose real time is this many times its wait is dropped.
    static constexpr double STALL_FACTOR = 4.0;

    engine::Coroutine CountFPS();
    // Warns when the mean of `readings` (the slots written so far) is below fpsStandard.
    void AverageFPS(std::span<const int> readings);
    size_t written_ = 0;
};

}  // namespace game
