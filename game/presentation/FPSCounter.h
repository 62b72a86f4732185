#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Measures the real frame rate once every `frequency` seconds, shows it when `displayText` is set,
// and warns the player once per installation when the average of the last `fpsArrSize` readings
// falls below `fpsStandard`. At most one lives, kept across scenes.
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
    engine::Coroutine CountFPS();
    void AverageFPS(const std::vector<int>& readings);
};

}  // namespace game
