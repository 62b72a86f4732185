/*
 * Earns, counts and spends the hints of a stage. Update adds a hint when the wait since
 * hintCheckpoint runs out, and UseHint spends one and draws the chosen world's solution.
 * HintCanvas shows the dialog and calls back through the pointer it is given in
 * InitializeHintCanvas, so both classes share the counts, isTimerGoing and the open and close
 * steps.
 */
#include "game/stage/HintButtonManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/PuzzleSeams.h"
#include "game/stage/HintCanvas.h"
#include "game/stage/StageManager.h"

namespace game {

namespace {
float Now() {
    return static_cast<float>(engine::Time::time);
}

// Gives null when the object or its child is missing; the users of the result test for that.
engine::GameObject* ChildOf(const char* objectName, const char* childName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    engine::Transform* child = go ? go->transform()->Find(childName) : nullptr;
    return child ? child->gameObject() : nullptr;
}

engine::AudioSource* SourceOf(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void HintButtonManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("isHintAvailable", isHintAvailable);
    v("hintColor", hintColor);
    v.Method("OnHintButtonClicked", [this] { OnHintButtonClicked(); });
    v.Method("OnHintOverlayPanelClicked", [this] { OnHintOverlayPanelClicked(); });
}

void HintButtonManager::Start() {
    sm = GetComponent<StageManager>();
    gm = GetComponent<GoalManager>();
    UIOpenASRC = SourceOf("UI Open ASRC");
    UIDoneASRC = SourceOf("UI Done ASRC");
    if (engine::GameObject* canvas = ChildOf("Canvas Group", "Hint Canvas")) {
        hintCanvas = canvas->GetComponent<HintCanvas>();
        dialog_ = &Dialog::Of(canvas, *this);
        dialog_->CloseThrough(*this, [this] { OnHintOverlayPanelClicked(); });
    }
    // Has to come after the lookup of hintCanvas, or the canvas would never receive its manager.
    InitializeHintCanvas();
    topViewport = ChildOf("World2", "Hint Parent");
    leftViewport = ChildOf("World3", "Hint Parent");
    frontViewport = ChildOf("World4", "Hint Parent");
    if (engine::GameObject* button = engine::GameObject::Find(HINT_BUTTON)) {
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this] {
                // The sound belongs to the button's listener, so opening through the reflected
                // method is silent.
                if (engine::AudioSource* open = UIOpenASRC)
                    open->Play();
                OnHintButtonClicked();
            });
        hintButtonAnim = button->GetComponent<engine::Animator>();
    }
    // Starts the first wait now rather than at time 0: a stage started at 50 seconds gives its
    // first hint at 170.
    if (isHintAvailable)
        hintCheckpoint = Now();
}

void HintButtonManager::Update() {
    // The limit applies to hints earned, not to hints held, so spending one does not allow a
    // fourth. Once the last is earned, isTimerGoing tells HintCanvas to stop the countdown.
    if (isHintAvailable && hintNum < HINT_NUM_LIMIT) {
        if (GetLeftTime() <= 0) {
            IncreaseHintNum();
            ResetHintCheckpoint();
        }
        if (hintNum >= HINT_NUM_LIMIT && isTimerGoing)
            isTimerGoing = false;
    }
}

// With the checkpoint at 30 and the time at 100, 120 - 70 = 50 seconds are left. The value keeps
// falling after the last hint is earned, so it means something only while isTimerGoing holds.
float HintButtonManager::GetLeftTime() const {
    return HINT_ACQUIRING_TIME - (Now() - hintCheckpoint);
}

void HintButtonManager::ResetHintCheckpoint() {
    if (isHintAvailable)
        hintCheckpoint = Now();
}

void HintButtonManager::UpdateOkButton() {
    if (HintCanvas* canvas = hintCanvas)
        canvas->UpdateHintPanelOKBtnStatus(GetLeftHintNum() > 0 && isHintAvailable);
}

void HintButtonManager::InitializeHintCanvas() {
    if (HintCanvas* canvas = hintCanvas) {
        canvas->hbm = this;
        canvas->StoreTranslatedText();
    }
    UpdateOkButton();
}

void HintButtonManager::IncreaseHintNum() {
    if (engine::Animator* anim = hintButtonAnim)
        anim->SetTrigger("Updated");
    ++hintNum;
    if (HintCanvas* canvas = hintCanvas) {
        canvas->UpdateLeftHintNum(GetLeftHintNum());
        canvas->UpdateHintPanelOKBtnStatus(isHintAvailable);
    }
}

// Slots outside 0..2 are ignored. Breaking a matched world and matching it again does not push the
// next hint back.
void HintButtonManager::SingleGoalAchieved(int viewport) {
    if (viewport < 0 || viewport >= 3 || singleGoalAchievedEver[static_cast<size_t>(viewport)])
        return;
    singleGoalAchievedEver[static_cast<size_t>(viewport)] = true;
    ResetHintCheckpoint();
}

void HintButtonManager::OnHintButtonClicked() {
    if (Dialog* dialog = dialog_)
        dialog->Open();
    // Keeps the home panel shut while the hint dialog is open; OnHintOverlayPanelClicked lifts
    // this, so each way of closing has to go through it.
    if (StageManager* s = sm)
        s->canOpenHomePanel = false;
    isHintPanelOpened = true;
}

void HintButtonManager::OnHintOverlayPanelClicked() {
    if (Dialog* dialog = dialog_)
        dialog->Close();
    if (StageManager* s = sm)
        s->canOpenHomePanel = true;
    isHintPanelOpened = false;
}

// A world can take a hint when it is not matched now, has not been revealed and is enabled.
// Without a GoalManager each world counts as unmatched, and without switches each counts as
// enabled. Slot 1 is asked about as world 1 + FIRST_GOAL_WORLD.
std::array<bool, 3> HintButtonManager::GetHintBtnInteractable() const {
    std::array<bool, 3> out{};
    GoalManager* goals = gm;
    // A world the stage leaves out counts for nothing: a hint is not spent on it.
    const auto* switches = GetComponent<GoalWorldSwitches>();
    for (size_t i = 0; i < 3; ++i)
        out[i] = !(goals && goals->GetResultArray()[i]) && hintAvailableOnViewport[i] &&
                 (!switches || switches->IsWorldEnabled(static_cast<int>(i) + FIRST_GOAL_WORLD));
    return out;
}

// Does not test whether a hint is left: the OK button and the world buttons, disabled when there
// is nothing to spend or reveal, guard the way here.
void HintButtonManager::UseHint(int viewport) {
    OnHintOverlayPanelClicked();
    if (engine::AudioSource* done = UIDoneASRC)
        done->Play();
    // Must keep the slot order of GoalICCArray and hintAvailableOnViewport, which the same index
    // addresses.
    const std::array<engine::GameObject*, 3> parents{topViewport, leftViewport, frontViewport};
    if (viewport >= 0 && viewport < 3) {
        hintAvailableOnViewport[static_cast<size_t>(viewport)] = false;
        if (GoalManager* goals = gm)
            if (engine::GameObject* parent = parents[static_cast<size_t>(viewport)])
                goals->GoalICCArray[static_cast<size_t>(viewport)].ShowAllIC(parent->transform(), hintColor);
    }
    ++usedHintNum;
    // Runs after the count has changed, so the button sees the new number: with 3 earned and 3
    // used, 0 are left and it goes off.
    UpdateOkButton();
    if (usedHintNum >= HINT_NUM_LIMIT)
        isHintAvailable = false;
}

}  // namespace game
