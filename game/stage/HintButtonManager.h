#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/presentation/ThemeColorTargets.h"
#include "game/puzzle/PuzzleSeams.h"
#include "game/ui/Dialog.h"

namespace game {

class GoalManager;
class HintCanvas;
class StageManager;

// Hints of a puzzle stage, on "Game Manager": one is earned every HINT_ACQUIRING_TIME seconds, at
// most HINT_NUM_LIMIT, and the wait starts over whenever a goal world is matched for the first time.
// Using one draws a goal world's solution, tinted, under that world's "Hint Parent" (slots 0, 1, 2 =
// "World2", "World3", "World4"); each world can be revealed once. The hint canvas is its dialog.
class HintButtonManager : public engine::Behaviour, public SingleGoalListener, public HintColorTarget {
public:
    static constexpr float HINT_ACQUIRING_TIME = 120.0f;
    static constexpr int HINT_NUM_LIMIT = 3;

    bool isHintAvailable = true;
    engine::Color hintColor{1.0f, 0.8f, 0.2f, 0.6f};
    float hintCheckpoint = 0.0f;
    engine::Ref<StageManager> sm;
    engine::Ref<GoalManager> gm;
    engine::Ref<HintCanvas> hintCanvas;
    engine::Ref<engine::GameObject> topViewport;
    engine::Ref<engine::GameObject> leftViewport;
    engine::Ref<engine::GameObject> frontViewport;
    engine::Ref<engine::AudioSource> UIOpenASRC;
    engine::Ref<engine::AudioSource> UIDoneASRC;
    engine::Ref<engine::Animator> hintButtonAnim;
    std::array<bool, 3> hintAvailableOnViewport{true, true, true};
    std::array<bool, 3> singleGoalAchievedEver{false, false, false};
    bool isHintPanelOpened = false;
    bool isTimerGoing = true;
    int hintNum = 0;
    int usedHintNum = 0;

    void SingleGoalAchieved(int viewport) override;
    // The theme's dark colour, for the solutions revealed from now on.
    void SetHintColor(engine::Color color) override { hintColor = color; }
    void OnHintButtonClicked();
    void OnHintOverlayPanelClicked();
    void UseHint(int viewport);
    float GetLeftTime() const;
    int GetLeftHintNum() const { return hintNum - usedHintNum; }
    std::array<bool, 3> GetHintBtnInteractable() const;
    void ResetHintCheckpoint();
    void InitializeHintCanvas();
    void IncreaseHintNum();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateOkButton();
    engine::Ref<Dialog> dialog_;
};

// The overlay around the hint dialog: a tap closes it.
class HintOverlayPanel final : public DialogShade {};

}  // namespace game
