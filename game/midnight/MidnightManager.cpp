/*
 * Drives a midnight scene from its first phrase to the unlock of the next stage. Start creates the
 * phrases inactive and times their appearance; as they are destroyed, OnZoomInTextDestroyed counts
 * down, and at zero it darkens the scene for the word groups or, without a group file, brightens
 * it for the day panel. NextInteractableText builds a shelf and its words, and
 * InteractableTextAllCorrect moves on to the next group or ends the scene. The steps are chained
 * by named Invoke delays, and the two counters hold the progress. The home dialog runs beside this
 * until the day panel shows.
 */
#include "game/midnight/MidnightManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/Preferences.h"
#include "game/common/ReferenceScreen.h"
#include "game/common/SceneChange.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/midnight/WipeablePanel.h"
#include "game/progress/Achievement.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {

// Matches by name alone: a stage recorded as not yet cleared counts as present too.
bool HasRecord(const std::vector<StageInfo>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const StageInfo& info) { return info.GetStageName() == name; });
}

}  // namespace

MidnightManager* MidnightManager::Find() {
    engine::GameObject* node = engine::GameObject::Find(OBJECT_NAME);
    return node ? node->GetComponent<MidnightManager>() : nullptr;
}

void MidnightManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("zoomInTextFile", zoomInTextFile);
    v("interactableTextFile", interactableTextFile);
    v("nextScene", nextScene);
    v("mist", mist);
    v("zoomInTextPrefab", zoomInTextPrefab);
    v("interactableTextPrefab", interactableTextPrefab);
    v("wipeableTextPrefab", wipeableTextPrefab);
    v("mistBrightColor", mistBrightColor);
    v("mistDarkColor", mistDarkColor);
    v("shelfPrefabArray", shelfPrefabArray);
    v("midnightCanvas", midnightCanvas);
    v("interactableTextGap", interactableTextGap);
    v("bgmASRC", bgmASRC);
    v("darkenASRC", darkenASRC);
    v("brightenASRC", brightenASRC);
    v("accepetedASRC", accepetedASRC);
    v("wrongASRC", wrongASRC);
    v("buttonASRC", buttonASRC);
    v("hangerASRC", hangerASRC);
    v("hangerOnSound", hangerOnSound);
    v("hangerOffSound", hangerOffSound);
    v("isWipeable", isWipeable);
    v("wipingSuccess", wipingSuccess);
    v("arrangingSuccess", arrangingSuccess);
    v("midnightEvent", midnightEvent);
    v("midnightButtonCanvas", midnightButtonCanvas);
    v("homeButton", homeButton);
    v("skipButton", skipButton);
    // This name and the next two are also passed to Invoke as strings, so a rename has to be made
    // in both places.
    v.Method("ActivateDayPanel", [this] { ActivateDayPanel(); });
    v.Method("StartInteractableText", [this] { StartInteractableText(); });
    v.Method("NextInteractableText", [this] { NextInteractableText(); });
    v.Method("OnHomeButtonClicked", [this] { ChangeHomePanelStatus(!isHomePanelActive_); });
    v.Method("OnSkipClicked", [this] { OnSkipClicked(0.0f); });
    v.Method("LoadNextScene", [this] { LoadNextScene(); });
}

void MidnightManager::Start() {
    FrameRateRequests::Get(true);
    sceneRate_.Raise(FramerateMode::BALANCED);

    dayPanel_ = &RequireChild(*midnightCanvas->transform(), "Day Panel", *this);
    midnightCameraAnim_ = RequireObject(MIDNIGHT_CAMERA, *this).GetComponent<engine::Animator>();
    engine::Transform* homeCanvas = RequireObject("Midnight Home Canvas", *this).transform();
    homePanel_ = &RequireChild(*homeCanvas, "Midnight Home Panel", *this);
    homeDialog_ = &Dialog::Of(homePanel_, *this);
    // Gives the dialog a way to close that goes through ChangeHomePanelStatus, so
    // isHomePanelActive_ changes along with it.
    homeDialog_->CloseThrough(*this, [this] { ChangeHomePanelStatus(false); });
    DialogStack::Get().SetScene(*this);
    homeOkButton_ =
        RequireChild(*homePanel_->transform(), "HOME_PANEL_OK_BTN", *this).GetComponent<engine::Button>();
    auto* cancel = RequireChild(*homePanel_->transform(), "HOME_PANEL_HOME_CANCEL_BTN", *this)
                       .GetComponent<engine::Button>();
    if (!homeOkButton_ || !cancel)
        throw std::runtime_error(DebugName() + ": the home panel's two buttons need a Button");
    homeOkButton_->onClick.AddListener([this] { OnHomeClicked(0.0f); });
    cancel->onClick.AddListener([this] { CloseHomePanel(true); });

    const float ratio = ScreenRatios::CurrentAreaRatio();
    // Saved before the scaling below, so OnZoomInTextDestroyed can put it back when the phrases
    // are over. With a ratio of 0.75, a distance of 10 becomes 17.5. Wipeable scenes are not
    // scaled and so are not restored either.
    oldPlaneDistance_ = midnightCanvas->planeDistance;
    if (ratio < 1.0f && !isWipeable)
        midnightCanvas->planeDistance *= 1.0f + ratio;

    const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    nextStageInfo_ = StageInfo();
    nextStageInfo_.SetStageName(nextScene);
    nextStageInfo_.SetIsCleared(false);
    // A snapshot from the scene start: it decides whether the skip button is offered and whether
    // ActivateDayPanel has to unlock anything.
    isNextStageUnlocked_ = HasRecord(records, nextScene);
    if (!isNextStageUnlocked_ && skipButton)
        skipButton->gameObject()->SetActive(false);

    // A plain string, as the stage controllers write it and the stage list reads it.
    prefs::LATEST_PLAYED_STAGE.Set(gameObject()->scene()->name);

    // Read at the start, so a line the loader refuses shows up now and not after the last phrase.
    if (!interactableTextFile.empty() && interactableTextGroupList_.empty())
        interactableTextGroupList_ = LoadInteractableText();

    // The canvas stays at order 0 for the phrases and goes to 1 when the word groups take over.
    midnightCanvas->sortingOrder = 0;

    for (const ZoomInTextInfo& info : LoadZoomInText()) {
        engine::GameObject* node = nullptr;
        if (isWipeable) {
            node = engine::Instantiate(*wipeableTextPrefab, midnightCanvas->transform());
            auto* panel = node->GetComponent<WipeablePanel>();
            if (!panel)
                throw std::runtime_error(DebugName() + ": wipeableTextPrefab has no WipeablePanel");
            panel->SetText(info.Text);
            // The panel gets the event script itself, because wipes are reported by the panel and
            // not by this manager.
            panel->midnightEvent = midnightEvent;
        } else {
            node = engine::Instantiate(*zoomInTextPrefab, midnightCanvas->transform());
            auto* text = node->GetComponentInChildren<engine::Text>(true);
            if (!text)
                throw std::runtime_error(DebugName() + ": zoomInTextPrefab has no Text");
            text->SetText(info.Text);
        }
        node->SetActive(false);
        // The wait runs on the manager, as the node stays inactive until it is over.
        StartCoroutine(ActivateAfter(
            node, info.StartTime,
            isWipeable ? MidnightEventTrigger::WIPEABLE_START : MidnightEventTrigger::ZOOMIN_START,
            info.Trigger));
        ShowNodeAt(*node, info.Position);
        // Counted when created, not when shown: phrases still waiting for their StartTime keep the
        // count above zero, so the next part can't begin early.
        ++zoomInTextCount_;
    }

    // Added just for scenes that have something to unlock; the places that use it check for null.
    if (isWipeable || !interactableTextFile.empty())
        achievement_ = gameObject()->AddComponent<Achievement>();
}

void MidnightManager::OnBackKey() {
    if (homeEnabled_)
        ChangeHomePanelStatus(!isHomePanelActive_);
}

engine::Coroutine MidnightManager::ActivateAfter(engine::Ref<engine::GameObject> target, float delay,
                                                 MidnightEventTrigger trigger, bool isTrigger) {
    co_await engine::WaitForSeconds(delay);
    // The node may have been destroyed during the wait. In that case the event script isn't told
    // either, so its count doesn't move.
    if (!target)
        co_return;
    target->SetActive(true);
    if (midnightEvent)
        midnightEvent->TriggerEvent(trigger, isTrigger);
}

void MidnightManager::ShowNodeAt(engine::GameObject& node, engine::Vector2 fraction) const {
    const engine::Vector2 at = GetRelativePosition(fraction);
    node.transform()->SetLocalPosition({at.x, at.y, 0.0f});
}

// Scales a fraction of the screen to pixels: {0.25, -0.1} on a 1920 by 1080 screen gives {480,
// -108}. ShowNodeAt uses the result as a position local to the canvas, so {0, 0} is the parent's
// origin.
engine::Vector2 MidnightManager::GetRelativePosition(engine::Vector2 originalPos) const {
    return {originalPos.x * static_cast<float>(engine::Screen::width),
            originalPos.y * static_cast<float>(engine::Screen::height)};
}

std::vector<ZoomInTextInfo> MidnightManager::LoadZoomInText() const {
    return LoadZoomInTextFile(zoomInTextFile);
}

// Entry n - 1 of shelfPrefabArray holds n words: a longer line is refused as it is read.
std::vector<InteractableTextGroup> MidnightManager::LoadInteractableText() const {
    return LoadInteractableTextFile(interactableTextFile, shelfPrefabArray.size());
}

// Mist, camera and sound are each optional, and a missing one doesn't hold back the others. The
// delay applies to the sound alone; colour and camera trigger take effect at once.
void MidnightManager::SetMood(engine::Color mistColor, const char* cameraTrigger, engine::AudioSource* sound,
                              float soundDelay) {
    if (mist)
        mist->main.startColor = mistColor;
    if (midnightCameraAnim_)
        midnightCameraAnim_->SetTrigger(cameraTrigger);
    if (sound)
        sound->PlayDelayed(soundDelay);
}

void MidnightManager::OnZoomInTextDestroyed() {
    // Relies on one call per phrase created in Start. With three phrases the count goes 2, 1, 0,
    // and only the last call continues.
    if (--zoomInTextCount_ != 0)
        return;
    // No word groups: the scene brightens and goes straight to the day panel, three seconds later.
    if (interactableTextFile.empty()) {
        SetMood(mistBrightColor, "Brighten1", brightenASRC, 0.8f);
        Invoke("ActivateDayPanel", 3.0f);
        if (!isWipeable)
            midnightCanvas->planeDistance = oldPlaneDistance_;
        else if (wipingSuccess && achievement_)
            achievement_->UnlockAchievement("Midnight-Slide", 0, 0.0f);
        return;
    }
    midnightCanvas->sortingOrder = 1;
    SetMood(mistDarkColor, "Darken", darkenASRC, 0.5f);
    // Leaves a second for the darkening before the first shelf appears.
    Invoke("StartInteractableText", 1.0f);
    if (!isWipeable)
        midnightCanvas->planeDistance = oldPlaneDistance_;
}

void MidnightManager::StartInteractableText() {
    // Start has usually filled the list already; it is read here only if it is still empty.
    if (interactableTextGroupList_.empty())
        interactableTextGroupList_ = LoadInteractableText();
    NextInteractableText();
}

void MidnightManager::NextInteractableText() {
    // at() throws if this is called once more after the last group.
    const InteractableTextGroup& group =
        interactableTextGroupList_.at(static_cast<size_t>(interactableTextCount_));
    const size_t n = group.textInfoArr.size();
    // The zero test has to come first, since n is unsigned and n - 1 would wrap around. A group of
    // three words uses shelfPrefabArray[2]; an empty slot there is refused as well.
    if (n == 0 || n > shelfPrefabArray.size() || !shelfPrefabArray[n - 1])
        throw std::runtime_error(DebugName() + ": no shelf template for a group of " + std::to_string(n) +
                                 " words");
    engine::GameObject* shelfNode =
        engine::Instantiate(*shelfPrefabArray[n - 1], midnightCanvas->transform());
    auto* shelf = shelfNode->GetComponent<InteractableTextShelf>();
    if (!shelf)
        throw std::runtime_error(DebugName() + ": shelf template " + std::to_string(n - 1) +
                                 " has no InteractableTextShelf");
    // The shelf holds its own copy of the group, so it doesn't depend on the manager's list.
    shelf->textGroup = group;
    for (size_t i = 0; i < n; ++i) {
        const InteractableTextInfo& info = group.textInfoArr[i];
        engine::GameObject* node = engine::Instantiate(*interactableTextPrefab, midnightCanvas->transform());
        auto* panel = node->GetComponent<InteractablePanel>();
        if (!panel)
            throw std::runtime_error(DebugName() + ": interactableTextPrefab has no InteractablePanel");
        node->SetActive(false);
        panel->SetText(info.Text);
        panel->Index = info.Index;
        // Words appear one after another: with a gap of 1.5 they come at 0, 1.5 and 3 seconds. The
        // flag is false because the group's own Trigger is sent with INTERACTABLE_END.
        StartCoroutine(ActivateAfter(node, static_cast<float>(i) * interactableTextGap,
                                     MidnightEventTrigger::INTERACTABLE_START, false));
        ShowNodeAt(*node, info.Position);
    }
}

void MidnightManager::InteractableTextAllCorrect() {
    // Has to come before the increment below, while interactableTextCount_ still points at the
    // group just accepted.
    if (midnightEvent)
        midnightEvent->TriggerEvent(
            MidnightEventTrigger::INTERACTABLE_END,
            interactableTextGroupList_.at(static_cast<size_t>(interactableTextCount_)).Trigger);
    ++interactableTextCount_;
    // With two groups, the first acceptance makes the count 1 and calls up the second shelf after
    // a second; the next makes it 2 and falls through to the ending.
    if (interactableTextCount_ < static_cast<int>(interactableTextGroupList_.size())) {
        Invoke("NextInteractableText", 1.0f);
        return;
    }
    SetMood(mistBrightColor, "Brighten2", brightenASRC, 0.8f);
    Invoke("ActivateDayPanel", 3.0f);
    if (arrangingSuccess && achievement_)
        achievement_->UnlockAchievement("Midnight-Arrange", 0, 0.0f);
}

void MidnightManager::ActivateDayPanel() {
    sceneRate_.Lower();
    // Cleared before the dialog is closed, so the back key can't open it again over the day panel.
    homeEnabled_ = false;
    CloseHomePanel(false);
    if (midnightButtonCanvas)
        midnightButtonCanvas->SetActive(false);
    dayPanel_->SetActive(true);
    if (bgmASRC)
        if (auto* anim = bgmASRC->GetComponent<engine::Animator>())
            anim->SetTrigger("Fade-out");
    if (mist)
        mist->gameObject()->SetActive(false);
    // Skipped when Start already found the record, which spares a write on a replay.
    if (!isNextStageUnlocked_)
        UnlockNextStage();
}

// The list as stored now, not as read at the start: a cloud merge that finished meanwhile is kept.
void MidnightManager::UnlockNextStage() {
    // In one transaction, so a clear another game writes meanwhile is kept.
    engine::Prefs::WriteTransaction([&] {
        auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        // isNextStageUnlocked_ dates from the scene start, so the fresh list is searched again;
        // otherwise a record added since then would be doubled.
        if (HasRecord(records, nextScene))
            return;
        records.push_back(nextStageInfo_);
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);
    });
}

// Opening and closing both pass through here, which keeps isHomePanelActive_ in step with the
// dialog; the back key and the home button toggle on that flag.
void MidnightManager::ChangeHomePanelStatus(bool open) {
    open ? homeDialog_->Open() : homeDialog_->Close();
    isHomePanelActive_ = open;
}

// The cancel button asks for the click sound; ActivateDayPanel closes silently, since nobody
// pressed anything.
void MidnightManager::CloseHomePanel(bool makeSound) {
    if (makeSound && buttonASRC)
        buttonASRC->Play();
    ChangeHomePanelStatus(false);
}

// Keeps a second press from starting another scene change while one is under way. Buttons the
// scene doesn't have are skipped.
void MidnightManager::LockButtons() {
    for (engine::Button* button : {homeButton.get(), skipButton.get(), homeOkButton_.get()})
        if (button)
            button->SetInteractable(false);
}

void MidnightManager::OnHomeClicked(float) {
    if (buttonASRC)
        buttonASRC->Play();
    LockButtons();
    prefs::FIRST_TIME_OPENING_MAIN_SCENE.Set(0);
    SceneChange::Get().LoadScene("Main Scene");
}

// Leaves without going through ActivateDayPanel, so no unlock is written. Start hides the button
// unless the next stage already has its record.
void MidnightManager::OnSkipClicked(float) {
    LockButtons();
    SceneChange::Get().LoadScene(nextScene);
}

// Loads through the engine directly, unlike home and skip, which go through SceneChange.
void MidnightManager::LoadNextScene() {
    engine::SceneManager::LoadScene(nextScene);
}

void MidnightManager::PlayAcceptedASRC() {
    if (accepetedASRC)
        accepetedASRC->Play();
}

void MidnightManager::PlayWrongASRC() {
    if (wrongASRC)
        wrongASRC->Play();
}

}  // namespace game
