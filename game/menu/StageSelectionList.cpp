/*
 * Runs one content's paged stage list. Page changes go through OnDayButtonClicked, which Awake and
 * OnEnable also call with lastPlayedDay. SetStageStatusAll loads the saved records, has
 * StageListRules turn them into a view, hands each entry its part and stores the day for the next
 * opening. That refresh waits for OnDisable when shouldUpdate is set, and needs SetIndex to have
 * been called first. Closing is a coroutine that blocks input, plays the animations and then hides
 * the object.
 */
#include "game/menu/StageSelectionList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/common/Preferences.h"
#include "game/common/SceneObjects.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/DaySelectionButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/StageListRules.h"
#include "game/menu/StageSelectionPanel.h"
#include "game/menu/StageStatus.h"
#include "game/menu/SwipeDetection.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {}  // namespace

void StageSelectionList::Awake() {
    FindIfUnset(mainMenuManager, MainMenuManager::OBJECT_NAME);
    // The play panel is searched for two levels up unless SetPlayPanel has already supplied it.
    if (!playPanel && transform()->parent() && transform()->parent()->parent())
        playPanel = transform()->parent()->parent()->gameObject()->GetComponent<PlayPanel>();
    FindIfUnset(UISelectionASRC, "UI Selection ASRC");
    if (!swipeDetection)
        if (auto* area = transform()->Find("Swipe Detecting Area"))
            swipeDetection = area->gameObject()->GetComponent<SwipeDetection>();
    // A button's place in the list becomes its day number, and the same number picks the page, so
    // daySelButtonList and stageSelectionPanelList must be in the same order.
    for (size_t d = 0; d < daySelButtonList.size(); ++d) {
        if (!daySelButtonList[d])
            continue;
        daySelButtonList[d]->SetDay(static_cast<int>(d));
        daySelButtonList[d]->SetStageSelectionList(this);
    }
    isFirst = true;
    OnDayButtonClicked(lastPlayedDay);
}

void StageSelectionList::OnEnable() {
    // Raised until the end of CloseCoroutine, so the closing animation runs at this rate too.
    listRate_.Raise(FramerateMode::SMOOTH);
    if (mainMenuManager)
        mainMenuManager->PauseRandomGlitch();
    OnDayButtonClicked(lastPlayedDay);
}

void StageSelectionList::OnDisable() {
    if (shouldUpdate) {
        // Cleared before the refresh, so one request gives one refresh.
        shouldUpdate = false;
        SetStageStatusAll();
    }
}

void StageSelectionList::SetPlayPanel(PlayPanel* panel) {
    playPanel = panel;
}

void StageSelectionList::SetStageStatusAll() {
    // -1 is the value before SetIndex; without a content there are no rules to apply.
    if (index < 0)
        return;
    const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    std::vector<int> entriesPerPage;
    // A missing page is passed on as zero entries instead of being skipped, so the pages after it
    // keep their positions.
    for (StageSelectionPanel* page : stageSelectionPanelList)
        entriesPerPage.push_back(page ? static_cast<int>(page->stageList.size()) : 0);
    const StageListView view = StageListRules::Build(index, entriesPerPage, records, lastPlayedDay);
    std::vector<TextWrapper> titles;
    for (size_t p = 0; p < view.pages.size(); ++p) {
        for (size_t e = 0; e < view.pages[p].size(); ++e) {
            StageStatus* entry = stageSelectionPanelList[p]->stageList[e];
            if (!entry)
                continue;
            // Pages count from 0 but Show takes days from 1: page 0 is day 1.
            entry->Show(view.pages[p][e], static_cast<int>(p) + 1, index == StageListRules::STORY_LIST);
            if (entry->title)
                titles.push_back({entry->title});
        }
    }
    // The story list and the other content each keep their own flag. It goes from 0 to 1 here and
    // is not set back, so a later view that is not all cleared leaves it at 1.
    const IntPreference& flag =
        index == StageListRules::STORY_LIST ? prefs::IS_KAV_ALL_CLEARED : prefs::IS_RQ_ALL_CLEARED;
    if (view.allCleared && flag.Get() == 0)
        flag.Set(1);
    lastPlayedDay = view.lastPlayedDay;
    // Once everything has been cleared, the list reopens on the day of the stage played last
    // instead of the view's day. A day beyond the pages is ignored: with 5 pages, 4 is taken and 5
    // is not.
    if (flag.Get() == 1) {
        const std::string latest = prefs::LATEST_PLAYED_STAGE.Get();
        if (auto day = StageListRules::DayOfLatestPlayed(index, latest); day && *day < PageCount())
            lastPlayedDay = *day;
    }
    // Must follow the loop, because Show has only just given the titles their keys.
    UITextManager::ChangeUIText(titles, UITextManager::BASIC_UI_TEXT_FILE_NAME);
    // The content's button shows completed over total, for example 3/12.
    if (playPanel && index < static_cast<int>(playPanel->contentSelButtonList.size())) {
        ContentSelectionButton* button = playPanel->contentSelButtonList[static_cast<size_t>(index)];
        if (button && button->completionRate)
            button->completionRate->SetText(std::to_string(view.completed) + "/" +
                                            std::to_string(view.total));
    }
    engine::Log("StageSelectionList has been updated - OnDisable");
}

void StageSelectionList::OnDayButtonClicked(int day) {
    if (UISelectionASRC) {
        UISelectionASRC->Stop();
        UISelectionASRC->Play();
    }
    // A day outside the list selects no button and shows no page, yet still becomes curDay below;
    // that is why the uses of curDay check its range.
    for (size_t i = 0; i < daySelButtonList.size(); ++i) {
        if (!daySelButtonList[i])
            continue;
        const bool selected = static_cast<int>(i) == day;
        daySelButtonList[i]->SetButtonStatus(selected);
        if (selected && i < stageSelectionPanelList.size() && stageSelectionPanelList[i]) {
            menu::SetShown(stageSelectionPanelList[i]->gameObject(), true);
            stageSelectionPanelList[i]->ActivateStageStatus(isFirst);
            // The first page actually shown uses up isFirst; later pages are activated with false.
            isFirst = false;
        }
    }
    // Choosing the current day again activates its page once more without hiding it. On a real
    // change the old page goes after the new one has been activated.
    if (day != curDay) {
        if (curDay >= 0 && curDay < PageCount() && stageSelectionPanelList[static_cast<size_t>(curDay)])
            stageSelectionPanelList[static_cast<size_t>(curDay)]->DeactivateStageStatus();
        curDay = day;
    }
}

void StageSelectionList::CloseCurrentStageSelectionList() {
    StartCoroutine(CloseCoroutine());
}

engine::Coroutine StageSelectionList::CloseCoroutine() {
    // Buttons and swipes are shut off before the animations start, so no page can be turned by
    // them during the wait.
    DisableAllButtons();
    if (swipeDetection)
        swipeDetection->DisableSwipeDetection();
    menu::Fire(daySelectionPanelAnim, "Close");
    if (curDay >= 0 && curDay < PageCount() && stageSelectionPanelList[static_cast<size_t>(curDay)])
        stageSelectionPanelList[static_cast<size_t>(curDay)]->CloseStageStatus();
    // Leaves the closing animations time to play: with the default delay of 1 the wait is 1.5
    // seconds.
    co_await engine::WaitForSeconds(newOpenMainDelay * 1.5f);
    menu::SetShown(gameObject(), false);
    listRate_.Lower();
}

// Used on closing and also by an entry that starts its stage, so that a second tap cannot choose
// something else meanwhile.
void StageSelectionList::DisableAllButtons() {
    for (DaySelectionButton* button : daySelButtonList)
        if (button)
            menu::SetInteractable(button->button, false);
    for (StageSelectionPanel* page : stageSelectionPanelList)
        if (page)
            page->SetInteractableFalse();
}

void StageSelectionList::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainMenuManager", mainMenuManager);
    v("daySelButtonList", daySelButtonList);
    v("stageSelectionPanelList", stageSelectionPanelList);
    v("daySelectionPanelAnim", daySelectionPanelAnim);
    v("newOpenMainDelay", newOpenMainDelay);
    v("curDay", curDay);
    v("UISelectionASRC", UISelectionASRC);
    v("lastPlayedDay", lastPlayedDay);
}

}  // namespace game
