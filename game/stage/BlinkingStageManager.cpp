#include "game/stage/BlinkingStageManager.h"

#include "engine/core/Time.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/ScriptManager.h"

namespace game {

void BlinkingStageManager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("firstScriptFileName", firstScriptFileName);
    v("secondScriptFileName", secondScriptFileName);
    v("introBlinkingManager", introBlinkingManager);
    v("outroBlinkingManager", outroBlinkingManager);
    v("firstEventIndex", firstEventIndex);
    v("secondEventIndex", secondEventIndex);
    v("loadingAnim", loadingAnim);
    v("guidePanel", guidePanel);
}

bool BlinkingStageManager::HasIntro() const {
    return introBlinkingManager != nullptr;
}

bool BlinkingStageManager::HasOutro() const {
    return outroBlinkingManager != nullptr;
}

void BlinkingStageManager::Start() {
    startTime = static_cast<float>(engine::Time::time);
    itemShelf = &RequireOn<ItemShelf>(ITEM_SHELF, *this);
    if (engine::Animator* anim = loadingAnim)
        anim->gameObject()->SetActive(true);
    if (BlinkingManager* intro = introBlinkingManager) {
        sequenceRate.Raise(FramerateMode::SMOOTH);
        LockStage();
        for (const BlinkingObject& b : intro->GetBlinkingObjectList())
            BlinkObjectAndTurnOn(b.eventIndex, b.target, b.delay, b.count, b.activeTime, b.inactiveTime,
                                 b.sound, b.glitch);
    } else {
        RequireOn<ScriptManager>(GAME_MANAGER, *this).StartDisplayingScript(firstScriptFileName, true, false);
    }
}

void BlinkingStageManager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex == firstEventIndex && HasIntro() && !stageEnded) {
        sequenceRate.Lower();
        WaitAndDisplayScript(firstScriptFileName, 1, true, true);
        if (auto* effects = GetComponent<ImageEffectManager>())
            effects->StartRandomGlitchOnAllUICM();
        if (engine::Animator* anim = loadingAnim)
            anim->SetTrigger("close");
    } else if (eventIndex == secondEventIndex && HasOutro() && stageEnded) {
        sequenceRate.Lower();
        FinishStage();
    }
}

void BlinkingStageManager::CloseStage() {
    if (BlinkingManager* outro = outroBlinkingManager) {
        sequenceRate.Raise(FramerateMode::SMOOTH);
        for (const BlinkingObject& b : outro->GetBlinkingObjectList())
            BlinkObjectAndTurnOff(b.eventIndex, b.target, b.delay, b.count, b.activeTime, b.inactiveTime,
                                  b.sound, b.glitch);
    } else {
        FinishStage();
    }
}

void BlinkingStageManager::AfterGoalAchieved() {
    // Touch goes off at once, and the end begins only once, whatever else reports a match.
    if (!FreezeStage())
        return;
    if (!secondScriptFileName.empty())
        StageManager::WaitAndDisplayScript(secondScriptFileName, 1, false);
    else
        CloseStage();
}

void BlinkingStageManager::AfterLastLineReached(std::string scriptFile) {
    if ((scriptFile == firstScriptFileName && guidePanel) ||
        (!secondScriptFileName.empty() && scriptFile == secondScriptFileName))
        LockStage();
}

void BlinkingStageManager::AfterLastLineDisplayed(std::string scriptFile) {
    if (scriptFile == firstScriptFileName && guidePanel && !stageEnded) {
        WaitAndShowPanel(guidePanel, 1);
    } else if (!secondScriptFileName.empty() && scriptFile == secondScriptFileName && stageEnded) {
        FreezeStage();
        CloseStage();
    }
}

void BlinkingStageManager::WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast,
                                                bool enableTouch) {
    StartCoroutine(WaitAndDisplayScriptRoutine(std::move(scriptFileName), delay, isHintOnLast, enableTouch));
}

engine::Coroutine BlinkingStageManager::WaitAndDisplayScriptRoutine(std::string scriptFileName, float delay,
                                                                    bool isHintOnLast, bool enableTouch) {
    co_await engine::WaitForSeconds(delay);
    if (enableTouch) {
        SetButtonInteractable(true);
        SetImagesTakeTouches(true);
    }
    RequireOn<ScriptManager>(GAME_MANAGER, *this).StartDisplayingScript(scriptFileName, isHintOnLast, false);
}

void BlinkingStageManager::WaitAndShowPanel(engine::GameObject* targetPanel, float delay) {
    StartCoroutine(WaitAndShowPanelRoutine(targetPanel, delay));
}

engine::Coroutine BlinkingStageManager::WaitAndShowPanelRoutine(engine::Ref<engine::GameObject> targetPanel,
                                                                float delay) {
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    SetImagesTakeTouches(true);
    co_await engine::WaitForSeconds(delay);
    ChangeBlurState(true);
    if (engine::GameObject* panel = targetPanel)
        panel->SetActive(true);
}

}  // namespace game
