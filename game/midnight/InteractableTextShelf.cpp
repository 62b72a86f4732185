/*
 * Builds a row of hangers, reveals them one by one and judges the order of the words on them.
 * Drops reach CheckAllCorrect through a hanger's SetPanel; an accepted order starts DisableShelf,
 * which fades hangers and words, waits, tells the manager and removes the shelf.
 */
#include "game/midnight/InteractableTextShelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/MidnightManager.h"

namespace game {

void InteractableTextShelf::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("hangerPrefab", hangerPrefab);
    v("hangerPointArray", hangerPointArray);
}

void InteractableTextShelf::Start() {
    midnightManager_ = MidnightManager::Find();
    if (!hangerPrefab)
        throw std::runtime_error(DebugName() + ": hangerPrefab is not set");
    for (size_t i = 0; i < hangerPointArray.size(); ++i) {
        // Made a child of the shelf because the hanger looks for its shelf on its parent.
        engine::GameObject* node = engine::Instantiate(*hangerPrefab, transform());
        node->SetActive(false);
        node->transform()->SetPosition(hangerPointArray[i]->transform()->position());
        auto* hanger = node->GetComponent<InteractableTextHanger>();
        if (!hanger)
            throw std::runtime_error(DebugName() + ": hangerPrefab has no InteractableTextHanger");
        hanger->Index = static_cast<int>(i);
        hangerArray_.push_back(hanger);
    }
    StartCoroutine(ActivateHangers());
}

engine::Coroutine InteractableTextShelf::ActivateHangers() {
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_) {
        // The wait comes first, so hangers appear 0.7, 1.4, 2.1 seconds after the start and so on.
        co_await engine::WaitForSeconds(hangerActivationGap);
        if (hanger)
            hanger->gameObject()->SetActive(true);
    }
}

bool InteractableTextShelf::CheckAllCorrect() {
    std::vector<int> answer;
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_) {
        // An unfinished row is refused without touching arrangingSuccess; only a full row in a
        // wrong order costs it. Words with Index 2, 0 and 1, taken hanger by hanger, give the
        // answer {2, 0, 1}.
        if (!hanger || hanger->CheckPanelEmpty())
            return false;
        answer.push_back(hanger->panel()->Index);
    }
    if (!textGroup.CheckAllCorrect(answer)) {
        if (midnightManager_)
            midnightManager_->arrangingSuccess = false;
        return false;
    }
    if (midnightManager_)
        midnightManager_->PlayAcceptedASRC();
    StartCoroutine(DisableShelf());
    return true;
}

engine::Coroutine InteractableTextShelf::DisableShelf() {
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_)
        if (hanger)
            hanger->DisableHanger();
    co_await engine::WaitForSeconds(closeTime);
    if (midnightManager_)
        midnightManager_->InteractableTextAllCorrect();
    engine::Destroy(gameObject());
}

}  // namespace game
