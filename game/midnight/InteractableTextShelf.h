#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/midnight/MidnightTexts.h"

namespace game {

class InteractableTextHanger;
class MidnightManager;

// A row of hangers for one word group: accepts when every hanger holds a word in an accepted order,
// then fades with its words and hands back to the manager.
class InteractableTextShelf : public engine::Behaviour {
public:
    static constexpr float closeTime = 1.6f;
    static constexpr float hangerActivationGap = 0.7f;
    static constexpr float PANEL_REMOVAL_DELAY = 2.0f;

    std::shared_ptr<engine::Prefab> hangerPrefab;
    std::vector<engine::Ref<engine::GameObject>> hangerPointArray;
    InteractableTextGroup textGroup;

    void Reflect(engine::FieldVisitor& v) override;

    bool CheckAllCorrect();
    const std::vector<engine::Ref<InteractableTextHanger>>& hangerArray() const { return hangerArray_; }

protected:
    void Start() override;

private:
    engine::Coroutine ActivateHangers();
    engine::Coroutine DisableShelf();

    engine::Ref<MidnightManager> midnightManager_;
    std::vector<engine::Ref<InteractableTextHanger>> hangerArray_;
};

}  // namespace game
