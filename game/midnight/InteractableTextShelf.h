#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/common/FrameRateRequests.h"
#include "game/midnight/MidnightTexts.h"

namespace game {

class InteractableTextHanger;
class MidnightManager;

// A row of hangers for one word group, with a line that says what to do: accepts when every hanger
// holds a word in an accepted order, then fades with its words and hands back to the manager. A
// complete arrangement in no accepted order is answered too: an error sound, and the row shakes.
class InteractableTextShelf : public engine::Behaviour {
public:
    static constexpr float closeTime = 1.6f;
    static constexpr float hangerActivationGap = 0.7f;
    static constexpr float PANEL_REMOVAL_DELAY = 2.0f;

    std::shared_ptr<engine::Prefab> hangerPrefab;
    std::vector<engine::Ref<engine::GameObject>> hangerPointArray;
    InteractableTextGroup textGroup;
    engine::Ref<engine::Text> instructionText;  // filled from the scene's texts by instructionKey
    std::string instructionKey;
    float shakeTime = 0.45f;      // seconds
    float shakeDistance = 26.0f;  // reference pixels each way at the start of the shake

    void Reflect(engine::FieldVisitor& v) override;

    bool CheckAllCorrect();
    const std::vector<engine::Ref<InteractableTextHanger>>& hangerArray() const { return hangerArray_; }

protected:
    void Start() override;

private:
    engine::Coroutine ActivateHangers();
    engine::Coroutine DisableShelf();
    engine::Coroutine Shake();
    // Words seated on a hanger stay on it while the row moves.
    void KeepWordsOnHangers();

    engine::Ref<MidnightManager> midnightManager_;
    std::vector<engine::Ref<InteractableTextHanger>> hangerArray_;
    engine::Vector3 restPosition_;
    engine::CoroutineHandle shaking_;
    FrameRateRaise shakeRate_;
};

}  // namespace game
