#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/StageName.h"
#include "game/puzzle/PuzzleSeams.h"
#include "game/ui/DialogStack.h"

namespace game {

class Achievement;
class HomeManager;
class Item;
class ItemShelf;
class ScreenTouch;
class UICameraManager;

// The stage controller on "Game Manager": the puzzle and the script display call these hooks, in
// slot order below, and each stage's controller overrides those it reacts to. The base owns the end
// of a stage (the saved record, score posts, the unlocked successor, the goal panel, the next scene),
// the back key that opens the home panel, and the timed blinks and scripts that stages build on. Its
// dialogs lock the stage's touch while they are open.
class StageManager : public engine::Behaviour, public PuzzleHooks, public DialogScene {
public:
    static constexpr float GAME_CLEAR_NOTICE_DELAY = 0.8f;
    // Stages with a fixed role: the first clear of the last playable story stage means the story is
    // all cleared, the ending's record means it was played, and the last extra stage ends the extra.
    static inline const std::string& LAST_PLAYABLE_KAV_STAGE_NAME = StageName::LAST_PLAYABLE_STORY_STAGE;
    static inline const std::string& ENDING_STAGE_NAME = StageName::ENDING_STAGE;
    static inline const std::string& LAST_RQ_STAGE_NAME = StageName::LAST_EXTRA_STAGE;
    static inline const std::string& MAIN_SCENE_NAME = StageName::MAIN_SCENE;
    static inline const std::string GOAL_PANEL_SOUND_PATH = "Sounds\\Retro UI Sounds\\Accept\\ui_accept_2";

    std::string nextStageName;
    engine::Ref<engine::GameObject> goalCanvas;
    std::vector<engine::Ref<engine::Image>> imageList;
    bool onEvent = false;
    engine::Ref<Achievement> achievement;
    engine::Ref<ItemShelf> itemShelf;
    engine::Ref<UICameraManager> UICM;
    float startTime = 0.0f;
    float clearTime = 0.0f;
    bool isHomePanelActive = false;
    bool canOpenHomePanel = true;
    engine::Ref<HomeManager> homeManager;
    engine::Ref<ScreenTouch> screenTouch;
    int lboardTestMode = -1;

    void AfterSingleGoalAchieved(int worldNum) override;
    void AfterGoalAchieved() override;
    virtual void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex);
    virtual void AfterLastLineReached(std::string scriptFile);
    virtual void AfterLastLineDisplayed(std::string scriptFile);
    void AfterItemDropped(Item* item) override;
    virtual void AfterGameObjectBlinked(int eventIndex);
    // The script display entered (true) or left (false) an event block.
    virtual void SetOnEvent(bool onEvent);

    // Saves the won stage's record, unlocks the successor, syncs and posts; true when something new
    // was stored (a better record or a newly unlocked successor).
    bool SaveResult();
    void ShowGoalPanel(bool isNewScore);
    void OnNextStageClicked(float changeSceneDelay);
    void SetButtonInteractable(bool isInteractable);
    // While the script's overlay is up the overlay takes every tap: the stage's buttons look locked
    // until it lifts, and then come back as SetButtonInteractable last left them.
    void SetScriptOverlayShown(bool shown);
    void BlinkObjectAndTurnOn(int eventIndex, engine::GameObject* target, float delay, int blinkCount,
                              float activeTime, float inactiveTime, std::shared_ptr<engine::AudioClip> sound,
                              bool glitch);
    void BlinkObjectAndTurnOff(int eventIndex, engine::GameObject* target, float delay, int blinkCount,
                               float activeTime, float inactiveTime, std::shared_ptr<engine::AudioClip> sound,
                               bool glitch);
    static void SetVisualComponentEnabled(engine::GameObject* target, bool enabled);
    void WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast);
    void ChangeBlurState(bool active);

    // With no dialog open: opens the home panel while the stage is playable.
    void OnBackKey() override;
    void LockTouch(bool locked) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

    // The common end of a stage: touch off and the game over on the touch controller. False when
    // the end has already begun, so a stage's end runs once.
    bool FreezeStage();
    // Save, glitch, and the goal panel after GAME_CLEAR_NOTICE_DELAY.
    void FinishStage();
    void SetImagesTakeTouches(bool take);
    // Stops the stage buttons, the back key, touch and the images under them.
    void LockStage();
    bool stageEnded = false;
    // The raise of a scripted blink sequence, lowered when the sequence reports its end.
    FrameRateRaise sequenceRate;

private:
    engine::Coroutine Blink(int eventIndex, engine::Ref<engine::GameObject> target, float delay,
                            int blinkCount, float activeTime, float inactiveTime,
                            std::shared_ptr<engine::AudioClip> sound, bool glitch, bool turnOn);
    engine::Coroutine WaitAndDisplayScriptRoutine(std::string scriptFileName, float delay, bool isHintOnLast);
    engine::Coroutine WaitAndShowGoalPanel(bool isNewScore);
    void PlayBlinkStart(const std::shared_ptr<engine::AudioClip>& sound, bool glitch);
    void ApplyButtonLocks();
    bool finished_ = false;
    bool buttonsInteractable_ = true;  // as SetButtonInteractable last set them
    bool scriptOverlayShown_ = false;
};

// Makes the goal panel's and the home panel's buttons stop taking clicks, so that no second scene
// change can start.
void LockSceneChangeButtons();

}  // namespace game
