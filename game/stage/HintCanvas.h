/*
 * Declares a two-page dialog that displays hint state held elsewhere: HintButtonManager sets hbm,
 * pushes new counts and button states in, and receives the clicks back. The dialog itself keeps
 * only its labels and whether the countdown still runs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UITextManager.h"

namespace game {

// A forward declaration is enough for the Ref below, and it avoids an include cycle in case the
// manager's header ever needs this one.
class HintButtonManager;

// The hint dialog: an information page with the time to the next hint and the hints in hand, then
// a page to choose the goal world to reveal.
class HintCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hintPanel;
    engine::Ref<engine::GameObject> hintSelPanel;
    engine::Ref<engine::Button> hintPanelCancelBtn;
    engine::Ref<engine::Button> hintPanelOKBtn;
    engine::Ref<engine::Button> hintTopBtn;
    engine::Ref<engine::Button> hintLeftBtn;
    engine::Ref<engine::Button> hintFrontBtn;
    engine::Ref<engine::Button> hintSelPanelCancelBtn;
    TextWrapper hintPanelTimeText;
    TextWrapper hintPanelNumText;
    // Set by HintButtonManager::InitializeHintCanvas; null until then, so OnEnable and LateUpdate
    // test it first.
    engine::Ref<HintButtonManager> hbm;
    std::vector<TextWrapper> hintUITextList;
    engine::Ref<UITextManager> UITM;
    engine::Ref<engine::AudioSource> UIOpenASRC;
    engine::Ref<engine::AudioSource> UICloseASRC;
    engine::Ref<engine::Canvas> canvas;
    // The label without its value, put in front of the time each time the line is rebuilt.
    std::string hintPanelTimeStr;
    std::string hintPanelNumStr;
    // Goes false once when the timer stops and is not set again.
    bool shouldUpdateTimeLeft = true;

    void OnHintPanelOKBtnClicked();
    void OnViewportSelBtnClicked(int viewport);
    void UpdateLeftTime();
    void AbortUpdatingLeftTime();
    void UpdateViewportSelBtn();
    void UpdateLeftHintNum(int newHintNum);
    void UpdateHintPanelOKBtnStatus(bool interactable);
    void StoreTranslatedText();
    void InitializeText();
    void OnApplyClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Wire(engine::Button* button, std::function<void()> action, engine::AudioSource* sound,
              bool soundFirst);
    // Keeps Start from adding the click listeners twice.
    bool wired_ = false;
};

}  // namespace game
