/*
 * Gives stage controllers the shared steps for opening a stage, showing scripts or panels after a
 * wait, and closing it. OpenStage starts either a blinking intro or the script; an intro is closed
 * by EndBlinkIntro, which then runs the callback it is given. At the goal, EndAtGoal shows a
 * second script or goes to CloseStage, which finishes at once or starts a blinking outro that
 * EndBlinkOutro completes. Intro and outro share blinkRaise_ for the frame rate.
 */
#include "game/stage/ScriptedStageManager.h"

#include "engine/core/Time.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/UICameraManager.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/ScriptManager.h"
#include "game/ui/Dialog.h"

namespace game {

void ScriptedStageManager::BeginStage() {
    startTime = static_cast<float>(engine::Time::time);
    itemShelf = &RequireOn<ItemShelf>(ITEM_SHELF, *this);
}

void ScriptedStageManager::OpenStage(engine::Animator* loadingAnim, BlinkingManager* intro,
                                     std::optional<FramerateMode> raise, const std::string& script,
                                     bool guideFollowing) {
    BeginStage();
    if (loadingAnim)
        loadingAnim->gameObject()->SetActive(true);
    // With an intro, script and guideFollowing are not used here; what to show afterwards is
    // passed to EndBlinkIntro instead.
    if (intro)
        StartBlinkIntro(*intro, raise);
    else
        Scripts().StartDisplayingScript(script, true, guideFollowing);
}

void ScriptedStageManager::Finish() {
    if (FreezeStage())
        FinishStage();
}

ScriptManager& ScriptedStageManager::Scripts() {
    return RequireOn<ScriptManager>(GAME_MANAGER, *this);
}

void ScriptedStageManager::RequestFramerate(FramerateMode mode, float delay) {
    FrameRateRequests::Get().ChangeFramerate(mode, delay, true);
}

void ScriptedStageManager::LightGlitch() {
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(ScriptManager::GLITCH_INTENSITY_LOW, ScriptManager::GLITCH_TIME_SHORT, false);
}

void ScriptedStageManager::WaitAndShowPanel(engine::GameObject* targetPanel, float delay) {
    StartCoroutine(WaitAndShowPanelRoutine(targetPanel, delay));
}

engine::Coroutine ScriptedStageManager::WaitAndShowPanelRoutine(engine::Ref<engine::GameObject> targetPanel,
                                                                float delay) {
    // Touch is off during the wait, not just once the panel is open.
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    SetImagesTakeTouches(true);
    co_await engine::WaitForSeconds(delay);
    // The stage may have ended during the wait, and then the panel must not open over it.
    if (stageEnded)
        co_return;
    Dialog::Of(targetPanel, *this).Open();
}

void ScriptedStageManager::WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast,
                                                bool enableTouch) {
    // The lambda copies the name and the flag, because it runs after this method has returned.
    StartCoroutine(WaitAndRun(delay, enableTouch, [this, scriptFileName, isHintOnLast] {
        Scripts().StartDisplayingScript(scriptFileName, isHintOnLast, false);
    }));
}

void ScriptedStageManager::WaitAndDisplayLines(std::string scriptNum, std::vector<std::string> lines,
                                               float delay, bool isHintOnLast, bool enableTouch) {
    StartCoroutine(WaitAndRun(delay, enableTouch, [this, scriptNum, lines, isHintOnLast] {
        DisplayLines(scriptNum, lines, isHintOnLast);
    }));
}

void ScriptedStageManager::DisplayLines(const std::string& scriptNum, std::vector<std::string> lines,
                                        bool isHintOnLast) {
    // Lines given as they are raise nothing of their own: the raise the display lowers at their last
    // line is held here, as a hint holds it.
    ScriptManager& scripts = Scripts();
    scripts.HoldFrameRate(FramerateMode::BALANCED);
    scripts.StartDisplayingScript(scriptNum, std::move(lines), isHintOnLast, false);
}

engine::Coroutine ScriptedStageManager::WaitAndRun(float delay, bool enableTouch,
                                                   std::function<void()> then) {
    co_await engine::WaitForSeconds(delay);
    // This frees the buttons and images but leaves isTouchEnabled alone; the script display
    // switches that off when a script begins and on again at a mission line.
    if (enableTouch) {
        SetButtonInteractable(true);
        SetImagesTakeTouches(true);
    }
    then();
}

void ScriptedStageManager::StartBlinkIntro(const BlinkingManager& intro, std::optional<FramerateMode> raise,
                                           bool lockImages) {
    // An empty raise leaves the frame rate as it is. One given here is held until
    // LowerBlinkFramerate.
    if (raise)
        blinkRaise_.Raise(*raise);
    // These locks outlast the method: EndBlinkIntro lifts the button and image locks through
    // WaitAndRun, so an intro that never gets there leaves them on.
    SetButtonInteractable(false);
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    if (lockImages)
        SetImagesTakeTouches(false);
    // All the blinks are started in this one pass; their order on screen comes from the delay
    // stored with each object.
    for (const BlinkingObject& b : intro.GetBlinkingObjectList())
        BlinkObjectAndTurnOn(b.eventIndex, b.target, b.delay, b.count, b.activeTime, b.inactiveTime, b.sound,
                             b.glitch);
}

void ScriptedStageManager::LowerBlinkFramerate() {
    blinkRaise_.Lower();
}

void ScriptedStageManager::EndBlinkIntro(std::function<void()> show, engine::Animator* loadingAnim) {
    LowerBlinkFramerate();
    // The callback and the unlocking wait one second, while the glitch and the closing of the
    // loading animation below start straight away.
    StartCoroutine(WaitAndRun(1, true, std::move(show)));
    if (auto* effects = GetComponent<ImageEffectManager>())
        effects->StartRandomGlitchOnAllUICM();
    if (loadingAnim)
        loadingAnim->SetTrigger("close");
}

void ScriptedStageManager::EndAtGoal(const std::string& secondScript, BlinkingManager* outro,
                                     std::optional<FramerateMode> raise) {
    // When FreezeStage returns false, neither the second script nor the closing is started.
    if (!FreezeStage())
        return;
    // The qualified name picks the base class version, which the method of the same name in this
    // class hides. On this path the stage is frozen but not finished; CloseStage still has to be
    // called after the script.
    if (!secondScript.empty())
        StageManager::WaitAndDisplayScript(secondScript, 1, false);
    else
        CloseStage(outro, raise);
}

void ScriptedStageManager::CloseStage(BlinkingManager* outro, std::optional<FramerateMode> raise) {
    // The result is ignored on purpose: after a second script the stage is already frozen from
    // EndAtGoal, and it must still be closed.
    FreezeStage();
    // With an outro, FinishStage is left to EndBlinkOutro, so the blinks can play first.
    if (outro)
        StartBlinkOutro(*outro, raise);
    else
        FinishStage();
}

void ScriptedStageManager::EndBlinkOutro() {
    // Does nothing unless the stage has ended, so a call during play neither lowers the rate nor
    // finishes the stage.
    if (!stageEnded)
        return;
    LowerBlinkFramerate();
    FinishStage();
}

void ScriptedStageManager::StartBlinkOutro(const BlinkingManager& outro, std::optional<FramerateMode> raise) {
    if (raise)
        blinkRaise_.Raise(*raise);
    // Unlike the intro, this sets no locks of its own; CloseStage has called FreezeStage before
    // coming here.
    for (const BlinkingObject& b : outro.GetBlinkingObjectList())
        BlinkObjectAndTurnOff(b.eventIndex, b.target, b.delay, b.count, b.activeTime, b.inactiveTime, b.sound,
                              b.glitch);
}

}  // namespace game
