/*
 * Holds the shared life of a stage: it gathers the scene's images and helpers in Awake, locks and
 * unlocks input, runs timed blinks and scripts, and carries a won stage to its goal panel. The end
 * is split in two: FreezeStage stops touch and reports whether the end is new, and FinishStage
 * saves, starts a glitch and shows the panel after a delay. SaveResult has to run before
 * ShowGoalPanel, because it sets the clearTime that the panel prints. Two flags, combined in
 * ApplyButtonLocks, let the stage and the script overlay lock the same buttons without undoing
 * each other.
 */
#include "game/stage/StageManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Preferences.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/common/TimeTexts.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/progress/Achievement.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/HomeManager.h"
#include "game/stage/ScriptManager.h"

namespace game {

namespace {

// A button that is not found is skipped, so callers can name buttons that a scene lacks.
void SetButtonOn(const char* objectName, bool interactable) {
    if (auto* button = FindOn<engine::Button>(objectName))
        button->SetInteractable(interactable);
}

void LogSetInt(const std::string& what, int value) {
    engine::Log("SetInt - " + what + ": " + std::to_string(value));
}

}  // namespace

void LockSceneChangeButtons() {
    // This button is looked up under its panel, because the bare name "Home Button" is also what
    // ApplyButtonLocks uses for the stage's own button.
    if (engine::GameObject* goalPanel = engine::GameObject::Find("Goal Panel"))
        if (engine::Transform* home = goalPanel->transform()->Find("Home Button"))
            if (auto* button = home->gameObject()->GetComponent<engine::Button>())
                button->SetInteractable(false);
    SetButtonOn("Next Scene Button", false);
    SetButtonOn("HOME_PANEL_OK_BTN", false);
    SetButtonOn("HOME_PANEL_HOME_CANCEL_BTN", false);
}

void StageManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("nextStageName", nextStageName);
    v("goalCanvas", goalCanvas);
    v("achievement", achievement);
    v("lboardTestMode", lboardTestMode);
    v.Method("OnNextStageClicked", [this] { OnNextStageClicked(0); });
}

void StageManager::AfterSingleGoalAchieved(int) {}
void StageManager::AfterGoalAchieved() {}
void StageManager::AfterSingleLineDisplayed(std::string, int) {}
void StageManager::AfterLastLineReached(std::string) {}
void StageManager::AfterLastLineDisplayed(std::string) {}
void StageManager::AfterItemDropped(Item*) {}
void StageManager::AfterGameObjectBlinked(int) {}
// Unlike the empty hooks above, this one keeps state: an override has to call it or set onEvent
// itself, or event lines go unnoticed by code that tests the flag.
void StageManager::SetOnEvent(bool value) {
    onEvent = value;
}

void StageManager::Awake() {
    FrameRateRequests::Get(true);
    // The list is rebuilt from the viewport centre, the shelf's direct children and the hint
    // button. SetImagesTakeTouches works on this list alone, so an image outside it, or one nested
    // deeper in the shelf, keeps its own raycastTarget.
    imageList.clear();
    if (auto* image = FindOn<engine::Image>(VIEWPORT_CENTER))
        imageList.emplace_back(image);
    if (engine::GameObject* shelf = engine::GameObject::Find(ITEM_SHELF))
        for (engine::Transform* child : shelf->transform()->children())
            if (auto* image = child->gameObject()->GetComponent<engine::Image>())
                imageList.emplace_back(image);
    if (auto* image = FindOn<engine::Image>(HINT_BUTTON))
        imageList.emplace_back(image);
    UICM = FindOn<UICameraManager>(UI_CAMERA);
    homeManager = GetComponent<HomeManager>();
    screenTouch = GetComponent<ScreenTouch>();
    // A reference that is already set, for instance through Reflect, is kept; the lookup fills in
    // a missing one.
    if (!achievement)
        achievement = GetComponent<Achievement>();
    prefs::LATEST_PLAYED_STAGE.Set(engine::SceneManager::ActiveSceneName());
    DialogStack::Get().SetScene(*this);
}

void StageManager::OnBackKey() {
    HomeManager* hm = homeManager;
    ScreenTouch* st = screenTouch;
    // All the conditions must hold. With touch off, as after LockStage or FreezeStage, the back
    // key does nothing even when canOpenHomePanel is true.
    if (canOpenHomePanel && hm && !isHomePanelActive && st && st->isTouchEnabled)
        hm->OnHomeButtonClicked();
}

void StageManager::LockTouch(bool locked) {
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = !locked;
}

// Builds a fresh record, merges it into the stored list and notes which posts are due. The sync,
// score post and achievement come after the transaction and use the values it left in the locals
// captured by reference.
bool StageManager::SaveResult() {
    StageInfo record;
    const std::string stageName = engine::SceneManager::ActiveSceneName();
    record.SetIsCleared(true);
    record.SetStageName(stageName);
    const bool extra = StageName(stageName).IsExtra();

    bool firstPost = false;
    bool bestPost = false;
    bool isNewScore = false;
    int used = 0;
    std::vector<StageInfo> list;
    std::string stamp;
    // Read, changed and written back in one transaction: another game on the same file (a second
    // window, say) cannot write the list in between and lose this clear or its own.
    engine::Prefs::WriteTransaction([&] {
        // The tested preference is set in the same branch, so while it stays set a replay skips
        // this and firstPost remains false.
        if (stageName == LAST_PLAYABLE_KAV_STAGE_NAME && prefs::IS_KAV_ALL_CLEARED.Get() == 0) {
            prefs::IS_KAV_ALL_CLEARED.Set(1);
            prefs::FIRST_LBOARD_TO_BE_UPDATED.Set(1);
            prefs::BEST_LBOARD_TO_BE_UPDATED.Set(1);
            firstPost = true;
            LogSetInt("First_LBOARD_TO_BE_UPDATED", 1);
            LogSetInt("BEST_LBOARD_TO_BE_UPDATED", 1);
        } else if (stageName == LAST_RQ_STAGE_NAME && prefs::IS_RQ_ALL_CLEARED.Get() == 0) {
            prefs::IS_RQ_ALL_CLEARED.Set(1);
            LogSetInt("IS_RQ_ALL_CLEARED", 1);
        }

        if (!itemShelf)
            itemShelf = FindOn<ItemShelf>(ITEM_SHELF);
        // A stage without a shelf is recorded with 0 used and 0 total items.
        used = itemShelf ? itemShelf->GetUsedItemNum() : 0;
        record.SetTotalItemNum(itemShelf ? itemShelf->GetTotalItemNum() : 0);
        record.SetUsedItemNum(used);
        // This class does not set startTime beyond its initial 0; a derived stage has to set it
        // from the same clock when play begins. A start at 12.5 and a win at 80 give a clearTime
        // of 67.5 seconds.
        clearTime = static_cast<float>(engine::Time::time) - startTime;
        record.SetClearTime(clearTime);

        list = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        bestPost = firstPost;
        auto existing = std::find(list.begin(), list.end(), record);
        bool replace = false;
        if (existing == list.end()) {
            record.SetFirstClearTime(clearTime);
            record.SetFirstUsedItemNum(used);
            list.push_back(record);
            isNewScore = true;
        } else if (!existing->GetIsCleared()) {
            // The stage was listed but not cleared, so this clear supplies the first-clear values
            // and replaces the entry whatever its numbers are.
            record.SetFirstClearTime(clearTime);
            record.SetFirstUsedItemNum(used);
            replace = true;
        } else {
            // The first-clear values are carried over, so a better replay does not overwrite them.
            // Fewer used items win and time breaks a tie: against a stored 3 items in 60 s, 3
            // items in 50 s replaces the entry, while 4 items in 20 s or an exact repeat does not.
            record.SetFirstClearTime(existing->GetFirstClearTime());
            record.SetFirstUsedItemNum(existing->GetFirstUsedItemNum());
            replace = used < existing->GetUsedItemNum() ||
                      (used == existing->GetUsedItemNum() && existing->GetClearTime() > clearTime);
        }
        if (replace) {
            // Erasing invalidates the iterator, so nothing after this line may read it. The new
            // record goes to the end, which means the list does not keep its order.
            list.erase(existing);
            list.push_back(record);
            isNewScore = true;
            if (!extra) {
                // Before the story is all cleared this writes 0 and no best score is posted. On
                // the clear that completes the story, the branch at the top has already set the
                // preference, so the value read here is 1.
                const int allCleared = prefs::IS_KAV_ALL_CLEARED.Get();
                prefs::BEST_LBOARD_TO_BE_UPDATED.Set(allCleared);
                LogSetInt("BEST_LBOARD_TO_BE_UPDATED", allCleared);
                bestPost = allCleared == 1;
            }
        }

        // A successor is unlocked by adding an entry with just its name, and not twice. The
        // addition also sets isNewScore, so a run that beats no record still returns true if the
        // successor was missing. An empty name or the main scene means there is nothing to unlock.
        if (!nextStageName.empty() && nextStageName != MAIN_SCENE_NAME) {
            StageInfo successor;
            successor.SetStageName(nextStageName);
            if (std::find(list.begin(), list.end(), successor) == list.end()) {
                list.push_back(successor);
                isNewScore = true;
            }
        }

        // The list is written even when no entry changed, so the update time moves with each call.
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
        stamp = SaveAndLoad::GetCurrentTime();
        prefs::LATEST_UPDATE_TIME.Set(stamp);
    });
    engine::Log("Local stage info updated: " + stamp);

    // Not signed out at the last check: an undecided sign-in counts as signed in.
    const bool loggedIn = prefs::LOGGED_IN.Get() != 0;
    // Offline, the upload and the score post are skipped, but the local record is already stored.
    // The achievement further down depends on loggedIn alone.
    if (loggedIn && engine::Application::internetReachable) {
        GPGSManager* gpgs = GPGSManager::GetInstance();
        if (isNewScore)
            gpgs->OpenSavedGame(SaveAndLoad::STAGE_INFO_PACKAGE, false, nullptr);
        // An lboardTestMode of -1 means no override; another value forces a post in that mode,
        // though not for an extra stage. Without it, the clear that completes the story has
        // firstPost and bestPost both true and posts with 2, and a later better record posts with
        // 1.
        if (!extra && (firstPost || bestPost || lboardTestMode != -1))
            gpgs->PostScore(lboardTestMode != -1 ? lboardTestMode : (firstPost ? 2 : 1), list);
    }
    if (loggedIn)
        if (Achievement* a = achievement)
            a->UnlockAchievement(stageName, used, clearTime);
    return isNewScore;
}

void StageManager::ShowGoalPanel(bool isNewScore) {
    engine::GameObject* canvas = goalCanvas;
    if (!canvas)
        return;
    // An open home panel is closed first, and then canOpenHomePanel is cleared so that the back
    // key cannot bring it up over the goal panel.
    if (isHomePanelActive)
        if (HomeManager* hm = homeManager)
            hm->OnHomeOverlayPanelClicked();
    canOpenHomePanel = false;
    canvas->SetActive(true);
    if (auto* text = FindOn<engine::Text>("Clear Time Value Text"))
        text->SetText(MinSecText(clearTime));
    if (!itemShelf)
        itemShelf = FindOn<ItemShelf>(ITEM_SHELF);
    // Two used items out of five read as "2/5". Without a shelf the text keeps what it had.
    if (auto* text = FindOn<engine::Text>("Used Item Value Text"))
        if (ItemShelf* shelf = itemShelf)
            text->SetText(std::to_string(shelf->GetUsedItemNum()) + "/" +
                          std::to_string(shelf->GetTotalItemNum()));
    // The mark can also appear without a better record, since a newly unlocked successor makes
    // isNewScore true as well.
    if (isNewScore)
        if (engine::GameObject* success = engine::GameObject::Find("SUCCESS_TEXT"))
            if (engine::Transform* mark = success->transform()->Find("NEW_RECORD_TEXT"))
                mark->gameObject()->SetActive(true);
    ChangeBlurState(true);
    if (auto* asrc = FindOn<engine::AudioSource>("Goal Manager ASRC 2")) {
        asrc->clip = engine::Resources::Load<engine::AudioClip>(GOAL_PANEL_SOUND_PATH);
        asrc->Play();
    }
    if (auto* music = FindOn<engine::Animator>("Background Music ASRC"))
        music->SetTrigger("Fade-out");
}

// The float argument is ignored: the scene change is requested at once.
void StageManager::OnNextStageClicked(float) {
    LockSceneChangeButtons();
    // A stage with no successor goes back to the menu rather than leaving the cover over it.
    SceneChange::Get().LoadScene(nextStageName.empty() ? MAIN_SCENE_NAME : nextStageName);
}

void StageManager::SetButtonInteractable(bool isInteractable) {
    // The value is stored before it is applied, so a call made under the script overlay takes
    // effect when the overlay lifts. canOpenHomePanel follows the argument at once, overwriting
    // what a caller set earlier.
    buttonsInteractable_ = isInteractable;
    ApplyButtonLocks();
    canOpenHomePanel = isInteractable;
    if (!isInteractable && isHomePanelActive)
        if (HomeManager* hm = homeManager)
            hm->OnHomeOverlayPanelClicked();
}

void StageManager::SetScriptOverlayShown(bool shown) {
    scriptOverlayShown_ = shown;
    ApplyButtonLocks();
}

void StageManager::ApplyButtonLocks() {
    // If SetButtonInteractable(true) comes while the overlay is shown, the result is false; the
    // later SetScriptOverlayShown(false) makes it true with no further call from the stage.
    const bool on = buttonsInteractable_ && !scriptOverlayShown_;
    SetButtonOn("Home Button", on);
    SetButtonOn("Setting Button", on);
    SetButtonOn(HINT_BUTTON, on);
}

void StageManager::SetImagesTakeTouches(bool take) {
    for (engine::Ref<engine::Image>& image : imageList)
        if (engine::Image* i = image)
            i->raycastTarget = take;
}

// Unlike FreezeStage, this leaves isGameOver and stageEnded alone, so it locks the input without
// marking the stage as over.
void StageManager::LockStage() {
    SetButtonInteractable(false);
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    SetImagesTakeTouches(false);
}

bool StageManager::FreezeStage() {
    // Touch goes off and isGameOver is set on repeated calls too; the return value is what tells
    // the first call from later ones, so a caller has to check it before running the end.
    if (ScreenTouch* st = screenTouch) {
        st->isTouchEnabled = false;
        st->isGameOver = true;
    }
    if (stageEnded)
        return false;
    stageEnded = true;
    return true;
}

void StageManager::FinishStage() {
    // This guard is separate from stageEnded: a second call neither saves again nor starts a
    // second goal panel routine.
    if (finished_)
        return;
    finished_ = true;
    const bool isNewScore = SaveResult();
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(2, 1, false);
    // The save is complete before the wait begins, so leaving the scene during the delay does not
    // lose the clear.
    StartCoroutine(WaitAndShowGoalPanel(isNewScore));
}

engine::Coroutine StageManager::WaitAndShowGoalPanel(bool isNewScore) {
    co_await engine::WaitForSeconds(GAME_CLEAR_NOTICE_DELAY);
    ShowGoalPanel(isNewScore);
}

void StageManager::SetVisualComponentEnabled(engine::GameObject* target, bool enabled) {
    if (!target)
        return;
    // The target and its active descendants; the objects stay active, so layout and scripts run on.
    for (auto* image : target->GetComponentsInChildren<engine::Image>()) image->SetEnabled(enabled);
    for (auto* text : target->GetComponentsInChildren<engine::Text>()) text->SetEnabled(enabled);
    for (auto* camera : target->GetComponentsInChildren<engine::Camera>()) camera->SetEnabled(enabled);
}

void StageManager::PlayBlinkStart(const std::shared_ptr<engine::AudioClip>& sound, bool glitch) {
    // Sound and glitch are independent of each other. The glitch also needs the stored ENABLE_SFX
    // text to be exactly "true".
    if (sound)
        if (auto* asrc = FindOn<engine::AudioSource>("Blinking ASRC")) {
            asrc->clip = sound;
            asrc->Play();
        }
    if (glitch)
        if (UICameraManager* cm = FindOn<UICameraManager>(UI_CAMERA))
            if (SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX) == "true")
                cm->ActivateGlitch(ScriptManager::GLITCH_INTENSITY_LOW, ScriptManager::GLITCH_TIME_SHORT,
                                   false);
}

void StageManager::BlinkObjectAndTurnOn(int eventIndex, engine::GameObject* target, float delay,
                                        int blinkCount, float activeTime, float inactiveTime,
                                        std::shared_ptr<engine::AudioClip> sound, bool glitch) {
    StartCoroutine(Blink(eventIndex, target, delay, blinkCount, activeTime, inactiveTime, std::move(sound),
                         glitch, true));
}

void StageManager::BlinkObjectAndTurnOff(int eventIndex, engine::GameObject* target, float delay,
                                         int blinkCount, float activeTime, float inactiveTime,
                                         std::shared_ptr<engine::AudioClip> sound, bool glitch) {
    StartCoroutine(Blink(eventIndex, target, delay, blinkCount, activeTime, inactiveTime, std::move(sound),
                         glitch, false));
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the first wait.
engine::Coroutine StageManager::Blink(int eventIndex, engine::Ref<engine::GameObject> target, float delay,
                                      int blinkCount, float activeTime, float inactiveTime,
                                      std::shared_ptr<engine::AudioClip> sound, bool glitch, bool turnOn) {
    // An object that is to appear is hidden before the delay, so it is not seen until the blinking
    // starts.
    if (turnOn)
        SetVisualComponentEnabled(target, false);
    co_await engine::WaitForSeconds(delay);
    PlayBlinkStart(sound, glitch);
    // Turning on ends visible: hide then show; turning off ends hidden: show then hide.
    const float firstWait = turnOn ? inactiveTime : activeTime;
    const float secondWait = turnOn ? activeTime : inactiveTime;
    // With a delay of 1 s, three blinks, 0.2 s active and 0.1 s inactive, the hook fires after
    // about 1 + 3 * 0.3 = 1.9 s. Turning on needs at least one blink: with 0 the loop is skipped,
    // the target stays hidden, and the hook still fires.
    for (int i = 0; i < blinkCount; ++i) {
        SetVisualComponentEnabled(target, !turnOn);
        co_await engine::WaitForSeconds(firstWait);
        SetVisualComponentEnabled(target, turnOn);
        co_await engine::WaitForSeconds(secondWait);
    }
    // The index is handed back unchanged, so a stage running several blinks needs a different one
    // for each to tell them apart.
    AfterGameObjectBlinked(eventIndex);
}

void StageManager::WaitAndDisplayScript(std::string scriptFileName, float delay, bool isHintOnLast) {
    StartCoroutine(WaitAndDisplayScriptRoutine(std::move(scriptFileName), delay, isHintOnLast));
}

engine::Coroutine StageManager::WaitAndDisplayScriptRoutine(std::string scriptFileName, float delay,
                                                            bool isHintOnLast) {
    co_await engine::WaitForSeconds(delay);
    // The script manager is looked up after the wait, so one that exists only by then is still
    // found; if there is none, no script starts.
    if (auto* sm = FindOn<ScriptManager>(GAME_MANAGER))
        sm->StartDisplayingScript(scriptFileName, isHintOnLast, false);
}

void StageManager::ChangeBlurState(bool active) {
    if (UICameraManager* cm = UICM) {
        if (active)
            cm->EnableBlur();
        else
            cm->DisableBlur();
    }
}

}  // namespace game
