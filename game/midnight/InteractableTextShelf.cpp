/*
 * Builds a row of hangers, checks the words placed on them and closes the shelf when their order
 * is right. Start creates the hangers hidden and a coroutine shows them one by one. A drop that
 * fills the last hanger leads to CheckAllCorrect, which either shakes the shelf or starts
 * DisableShelf. Both coroutines share shaking_ and restPosition_, so that closing can cut a shake
 * short and leave the shelf in its place.
 */
#include "game/midnight/InteractableTextShelf.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/common/ReferenceScreen.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/MidnightManager.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {
constexpr float SHAKES = 3.0f;  // swings to each side over the shake
}  // namespace

void InteractableTextShelf::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("hangerPrefab", hangerPrefab);
    v("hangerPointArray", hangerPointArray);
    v("instructionText", instructionText);
    v("instructionKey", instructionKey);
    v("shakeTime", shakeTime);
    v("shakeDistance", shakeDistance);
}

void InteractableTextShelf::Start() {
    midnightManager_ = MidnightManager::Find();
    if (!hangerPrefab)
        throw std::runtime_error(DebugName() + ": hangerPrefab is not set");
    // The order of hangerPointArray fixes each hanger's Index and the order in which the answer is
    // read. Nodes stay inactive until ActivateHangers reaches them.
    for (size_t i = 0; i < hangerPointArray.size(); ++i) {
        engine::GameObject* node = engine::Instantiate(*hangerPrefab, transform());
        node->SetActive(false);
        node->transform()->SetPosition(hangerPointArray[i]->transform()->position());
        auto* hanger = node->GetComponent<InteractableTextHanger>();
        if (!hanger)
            throw std::runtime_error(DebugName() + ": hangerPrefab has no InteractableTextHanger");
        hanger->Index = static_cast<int>(i);
        hangerArray_.push_back(hanger);
    }
    // Taken before any shake can move the shelf; each shake swings around this point and ends on
    // it.
    restPosition_ = transform()->localPosition();
    if (engine::Text* text = instructionText; text && !instructionKey.empty()) {
        const UITextManager* texts =
            midnightManager_ ? midnightManager_->GetComponent<UITextManager>() : nullptr;
        // A missing manager, text table or key gives an empty instruction instead of an error.
        text->SetText(texts ? texts->GetSingleUIText(instructionKey).value_or("") : "");
    }
    StartCoroutine(ActivateHangers());
}

engine::Coroutine InteractableTextShelf::ActivateHangers() {
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_) {
        // The wait comes before each hanger, the first included, so four hangers need four gaps.
        co_await engine::WaitForSeconds(hangerActivationGap);
        if (hanger)
            hanger->gameObject()->SetActive(true);
    }
}

bool InteractableTextShelf::CheckAllCorrect() {
    std::vector<int> answer;
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_) {
        // An incomplete row is not a wrong answer: it returns without sound or shake.
        if (!hanger || hanger->CheckPanelEmpty())
            return false;
        // Collects the words' own indices from the first hanger to the last: words 2, 0 and 1 give
        // {2, 0, 1}.
        answer.push_back(hanger->panel()->Index);
    }
    if (!textGroup.CheckAllCorrect(answer)) {
        if (midnightManager_) {
            midnightManager_->arrangingSuccess = false;
            midnightManager_->PlayWrongASRC();
        }
        // A shake still running is replaced, since two at once would both set the shelf's
        // position.
        if (shaking_)
            StopCoroutine(shaking_);
        shaking_ = StartCoroutine(Shake());
        return false;
    }
    if (midnightManager_)
        midnightManager_->PlayAcceptedASRC();
    StartCoroutine(DisableShelf());
    return true;
}

engine::Coroutine InteractableTextShelf::Shake() {
    shakeRate_.Raise(FramerateMode::SMOOTH);
    const float distance = shakeDistance * ScreenRatios::Current().sx;
    for (float t = 0.0f; t < shakeTime; t += engine::Time::deltaTime) {
        // The sine makes three full swings while the last factor shrinks them to nothing. At a
        // twelfth of shakeTime the sine is at its peak of 1 and the factor is 11/12, so the shelf
        // stands about 0.92 of the distance to one side.
        const float swing = std::sin(2.0f * std::numbers::pi_v<float> * SHAKES * t / shakeTime);
        transform()->SetLocalPosition(restPosition_ +
                                      engine::Vector3{distance * swing * (1.0f - t / shakeTime), 0, 0});
        // The words are placed by position, so they are seated again after each move of the shelf.
        KeepWordsOnHangers();
        co_await engine::NextFrame();
    }
    transform()->SetLocalPosition(restPosition_);
    KeepWordsOnHangers();
    shakeRate_.Lower();
    // An empty handle tells CheckAllCorrect and DisableShelf that no shake is left to stop.
    shaking_ = {};
}

void InteractableTextShelf::KeepWordsOnHangers() {
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_) {
        InteractablePanel* word = hanger ? hanger->panel() : nullptr;
        // Both sides must agree on the link before the word is moved, so a word that no longer
        // counts this hanger as its own is left alone.
        if (word && word->lastHanger() == hanger.get())
            word->SeatOn(*hanger);
    }
}

engine::Coroutine InteractableTextShelf::DisableShelf() {
    // A stopped coroutine does not reach its own last lines, so what Shake does at its end is done
    // here instead.
    if (shaking_) {
        StopCoroutine(shaking_);
        shaking_ = {};
        transform()->SetLocalPosition(restPosition_);
        KeepWordsOnHangers();
        shakeRate_.Lower();
    }
    if (engine::Text* text = instructionText)
        if (auto* fade = text->GetComponent<engine::Animator>())
            fade->SetTrigger("Fade-out");
    for (const engine::Ref<InteractableTextHanger>& hanger : hangerArray_)
        if (hanger)
            hanger->DisableHanger();
    // Leaves time for the fades; the manager is told before the shelf destroys itself.
    co_await engine::WaitForSeconds(closeTime);
    if (midnightManager_)
        midnightManager_->InteractableTextAllCorrect();
    engine::Destroy(gameObject());
}

}  // namespace game
