#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/common/FrameRateRequests.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/StageManager.h"

namespace game {

class ScriptManager;

// The timed building blocks that the story's own stage controllers (and the general blinking
// controller and the midnight questions) are made of, written once: the start of a stage, its
// finish, the guide panel after a moment, a script after a delay with touch given back, and the
// blinking intro and outro.
class ScriptedStageManager : public StageManager {
public:
    using StageManager::WaitAndDisplayScript;
    // Touch off, every image of imageList taking touches again, then after `delay` the blur on and
    // the panel shown. The guide closes itself and gives touch and buttons back. A guide that comes
    // due after the stage was won stays closed: the goal panel is what the player sees.
    void WaitAndShowPanel(engine::GameObject* targetPanel, float delay);
    // After `delay`: with `enableTouch`, the stage buttons and imageList's images take touches
    // again; then the script file is shown.
    void WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast, bool enableTouch);

protected:
    // startTime now, the shelf of "Item Shelf".
    void BeginStage();
    // BeginStage, the loading overlay shown (when set), then the blink intro (`raise` held) or,
    // without one, the opening script file with (isHintOnLast true, `guideFollowing`).
    void OpenStage(engine::Animator* loadingAnim, BlinkingManager* intro, std::optional<FramerateMode> raise,
                   const std::string& script, bool guideFollowing);
    // The stage's end: freeze (touch off, game over), save, glitch and the goal panel after
    // GAME_CLEAR_NOTICE_DELAY. Once per stage, whatever reports a match again.
    void Finish();
    // WaitAndDisplayScript with ready-made lines (questions), raising the frame rate the script display
    // lowers at its last line.
    void WaitAndDisplayLines(std::string scriptNum, std::vector<std::string> lines, float delay,
                             bool isHintOnLast, bool enableTouch);
    // Ready-made lines shown at once, with the frame rate raised as hints raise it.
    void DisplayLines(const std::string& scriptNum, std::vector<std::string> lines, bool isHintOnLast);

    // Buttons, touch and images locked (`lockImages`), `raise` held (when set), and every
    // record of the intro blinking on, all at once.
    void StartBlinkIntro(const BlinkingManager& intro, std::optional<FramerateMode> raise,
                         bool lockImages = true);
    // The intro's designated sequence ended: the frame rate the intro raised back down, `show` after
    // 1 s with touch given back, random glitches on all cameras, "close" on the loading overlay.
    void EndBlinkIntro(std::function<void()> show, engine::Animator* loadingAnim);
    // Every record of the outro blinking off, `raise` held first when set.
    void StartBlinkOutro(const BlinkingManager& outro, std::optional<FramerateMode> raise);
    // The frame rate an intro or outro raised, back down; nothing when it raised none.
    void LowerBlinkFramerate();

    // The goal reached: the stage frozen at once (a re-match in the meantime starts nothing), then
    // `secondScript` after 1 s when there is one, else CloseStage.
    void EndAtGoal(const std::string& secondScript, BlinkingManager* outro,
                   std::optional<FramerateMode> raise);
    // The stage frozen; the outro blinking off (`raise` held), or without one the finish at once.
    void CloseStage(BlinkingManager* outro, std::optional<FramerateMode> raise);
    // The outro's designated sequence ended: its frame rate back down, and the finish.
    void EndBlinkOutro();

    ScriptManager& Scripts();
    static void RequestFramerate(FramerateMode mode, float delay = -1);
    void LightGlitch();

private:
    engine::Coroutine WaitAndRun(float delay, bool enableTouch, std::function<void()> then);
    engine::Coroutine WaitAndShowPanelRoutine(engine::Ref<engine::GameObject> targetPanel, float delay);
    FrameRateRaise blinkRaise_;
};

}  // namespace game
