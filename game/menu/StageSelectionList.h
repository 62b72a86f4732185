#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/FrameRateRequests.h"

namespace game {

class DaySelectionButton;
class MainMenuManager;
class PlayPanel;
class StageSelectionPanel;
class SwipeDetection;

// One content's stage list: a page ("day") at a time, chosen by the day strip, a swipe, a drag or
// the mouse wheel; each entry shows its stage's state from the stored records.
class StageSelectionList : public engine::Behaviour {
public:
    static constexpr float stageStatusGap = 0.075f;

    engine::Ref<MainMenuManager> mainMenuManager;
    std::vector<engine::Ref<DaySelectionButton>> daySelButtonList;
    std::vector<engine::Ref<StageSelectionPanel>> stageSelectionPanelList;
    engine::Ref<engine::Animator> daySelectionPanelAnim;
    float newOpenMainDelay = 1.0f;
    int curDay = 0;
    engine::Ref<PlayPanel> playPanel;
    engine::Ref<engine::AudioSource> UISelectionASRC;
    engine::Ref<SwipeDetection> swipeDetection;
    bool isFirst = true;
    bool shouldUpdate = false;
    int lastPlayedDay = 0;
    int index = -1;

    void SetIndex(int i) { index = i; }
    void SetPlayPanel(PlayPanel* panel);
    void SetShouldUpdate(bool value) { shouldUpdate = value; }

    void SetStageStatusAll();
    void OnDayButtonClicked(int day);
    void CloseCurrentStageSelectionList();
    void DisableAllButtons();
    int PageCount() const { return static_cast<int>(stageSelectionPanelList.size()); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine CloseCoroutine();

    FrameRateRaise listRate_;  // from the list showing to the end of its closing
};

}  // namespace game
