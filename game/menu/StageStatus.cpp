/*
 * Shows one stage entry and decides what a press on it means. The list calls Show with a
 * worked-out view, which sets the names, title key, lock state and score. Presses are passed on to
 * the list's SwipeDetection from the start, since it is not yet known whether they will become a
 * tap or a swipe. The release decides: start the stage, explain the lock, or end the swipe.
 */
#include "game/menu/StageStatus.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/BuildSettings.h"
#include "game/common/Notices.h"
#include "game/common/SceneObjects.h"
#include "game/common/StageName.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/StageListRules.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/SwipeDetection.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {
// The notice of a tap on a locked entry; its text names the stage that opens it where it says
// LOCKED_NOTICE_STAGE.
constexpr const char* LOCKED_NOTICE = "STAGE_LOCKED";
constexpr const char* LOCKED_NOTICE_STAGE = "{STAGE}";
}  // namespace

void StageStatus::Awake() {
    FindIfUnset(manager, MainMenuManager::OBJECT_NAME);
    // The entry expects its list two levels up, and copies the list's swipeDetection as it is at
    // this moment.
    if (!stageSelList && transform()->parent() && transform()->parent()->parent())
        stageSelList = transform()->parent()->parent()->gameObject()->GetComponent<StageSelectionList>();
    if (!swipeDetection && stageSelList)
        swipeDetection = stageSelList->swipeDetection;
    FindIfUnset(UIDoneASRC, "UI Done ASRC");
}

// Makes an unlocked or completed entry tappable again when its page returns, after something such
// as the list's DisableAllButtons has turned it off.
void StageStatus::OnEnable() {
    if (curStatus != StageCompletionStatus::LOCKED && !interactable)
        interactable = true;
}

void StageStatus::SetStageName(const std::string& name, bool startsWithMidnightEvent, int day) {
    stageName = name;
    const std::string midnight = StageName::Midnight(day);
    // A negative index means that the build has no such scene; the entry then loads its own stage.
    targetStageName =
        startsWithMidnightEvent && engine::BuildSettings::IndexOf(midnight) >= 0 ? midnight : name;
}

void StageStatus::Show(const StageEntryView& view, int day, bool story) {
    if (story) {
        // A target that differs from the stage name is the view's sign that the day starts with a
        // midnight stage. The name itself is worked out again from the day, with the build check.
        SetStageName(view.stageName, view.targetStageName != view.stageName, day);
    } else {
        stageName = targetStageName = view.stageName;
    }
    // Changes the key alone; the list fills in the visible text afterwards, for all titles
    // together.
    if (title)
        if (auto* named = title->gameObject()->GetComponent<StaticNamedObject>())
            named->key = view.titleKey;
    lockedBehindTitleKey = view.lockedBehindTitleKey;
    SetStageStatus(view.status, view.scoreText);
}

void StageStatus::SetStageStatus(StageCompletionStatus status, const std::string& scoreText) {
    curStatus = status;
    interactable = status != StageCompletionStatus::LOCKED;
    menu::SetShown(unlockedImage, status == StageCompletionStatus::UNLOCKED);
    menu::SetShown(completedImage, status == StageCompletionStatus::COMPLETED);
    if (title)
        title->SetColor(status == StageCompletionStatus::LOCKED ? titleDisabledColor : titleEnabledColor);
    // The score line appears for a completed stage that has a text to show.
    if (status == StageCompletionStatus::COMPLETED && !scoreText.empty() && score) {
        score->SetText(scoreText);
        menu::SetShown(score->gameObject(), true);
    }
}

void StageStatus::OnPointerEnter(engine::PointerEventData&) {
    isHovering = true;
}

void StageStatus::OnPointerExit(engine::PointerEventData&) {
    isHovering = false;
}

// The entry receives the press in place of the swipe area, so it hands it over; a swipe may then
// begin on top of an entry.
void StageStatus::OnPointerDown(engine::PointerEventData& eventData) {
    if (swipeDetection)
        swipeDetection->OnBeginDrag(eventData);
}

void StageStatus::OnPointerUp(engine::PointerEventData& eventData) {
    // A release over a tappable entry starts its stage and returns before OnEndDrag, so the same
    // press cannot turn the page as well. The buttons go off before the load is asked for.
    if (isHovering && interactable) {
        if (UIDoneASRC)
            UIDoneASRC->Play();
        if (stageSelList)
            stageSelList->DisableAllButtons();
        if (manager)
            manager->LoadSelectedScene(targetStageName);
        return;
    }
    // Measured sideways from where the press began. With a threshold of 200, a press at x 500
    // released at 750 has moved 250 and counts as a swipe, so a locked entry stays silent.
    const bool swiped = swipeDetection && std::abs(eventData.position.x - eventData.pressPosition.x) >
                                              swipeDetection->threshold;
    if (isHovering && curStatus == StageCompletionStatus::LOCKED && !swiped)
        SayWhyLocked();
    if (swipeDetection)
        swipeDetection->OnEndDrag(eventData);
}

void StageStatus::SayWhyLocked() const {
    // Without a key there is no stage to name, so no notice appears.
    if (lockedBehindTitleKey.empty())
        return;
    Notices& notices = Notices::Get();
    std::string text = notices.GetNotiString(LOCKED_NOTICE);
    const std::string stage = UITextManager::LoadUITextFromFile(UITextManager::CurrentLanguage(),
                                                                UITextManager::BASIC_UI_TEXT_FILE_NAME)
                                  .TextOrEmpty(lockedBehindTitleKey);
    // Replaces the first placeholder: "Clear {STAGE} first" with the title "Day 2" becomes "Clear
    // Day 2 first". A text without the placeholder is shown unchanged.
    if (const size_t at = text.find(LOCKED_NOTICE_STAGE); at != std::string::npos)
        text.replace(at, std::string_view(LOCKED_NOTICE_STAGE).size(), stage);
    notices.DisplayNotification(CloudNotificationType::IDLE, text, CloudNotificationLength::NORMAL);
}

void StageStatus::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("interactable", interactable);
    v("unlockedImage", unlockedImage);
    v("completedImage", completedImage);
    v("title", title);
    v("score", score);
    v("anim", anim);
    v("titleEnabledColor", titleEnabledColor);
    v("titleDisabledColor", titleDisabledColor);
}

}  // namespace game
