/*
 * Decides whether a content button is open or locked, colours it to match, and on a release inside
 * it opens the stage list for its index. The state is worked out again each time the button is
 * enabled, which also undoes the block that a successful release leaves behind.
 */
#include "game/menu/ContentSelectionButton.h"

#include "game/common/Preferences.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/PlayPanel.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void ContentSelectionButton::OnEnable() {
    RefreshInteractive();
}

void ContentSelectionButton::RefreshInteractive() {
    // Any other index, such as the initial -1, leaves state and colours as they are, so SetIndex
    // has to come before this call for it to take effect.
    if (index == STORY)
        SetIsInteractive(true);
    else if (index == EXTRA)
        SetIsInteractive(prefs::IS_KAV_ALL_CLEARED.Get() == 1 || testMode);
}

void ContentSelectionButton::SetIsInteractive(bool newIsInteractive) {
    isInteractive = newIsInteractive;
    // Unassigned graphics are skipped, so a button may lack some of these parts.
    auto paint = [](engine::Graphic* g, engine::Color c) {
        if (g)
            g->SetColor(c);
    };
    paint(outlineImage, newIsInteractive ? idleInfoColor : disabledColor);
    paint(infoText, newIsInteractive ? idleInfoColor : disabledColor);
    paint(titleText, newIsInteractive ? idleTitleColor : disabledColor);
    paint(completionRate, newIsInteractive ? idleCompletionRateColor : disabledColor);
    paint(completionRateText, newIsInteractive ? idleCompletionRateColor : disabledColor);
}

void ContentSelectionButton::OnPressed() {
    menu::Fire(buttonAnim, "Pressed");
}

void ContentSelectionButton::OnPressedWhileNotInteractive() {
    if (index == EXTRA)
        menu::Notice(CloudNotificationType::NEGATIVE, "FINISH_KAV_FIRST");
}

void ContentSelectionButton::OnReleased(bool inside) {
    if (!inside) {
        menu::Fire(buttonAnim, "Normal");
        return;
    }
    if (mainMenuManager)
        mainMenuManager->PlayUIPositiveSound();
    // Blocks further presses once the list is being opened. The field is set directly, not through
    // SetIsInteractive, so the button keeps its idle colours.
    isInteractive = false;
    if (playPanel)
        playPanel->OpenStageSelectionList(index);
}

void ContentSelectionButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("mainMenuManager", mainMenuManager);
    v("playPanel", playPanel);
    v("buttonAnim", buttonAnim);
    v("testMode", testMode);
    v("outlineImage", outlineImage);
    v("titleText", titleText);
    v("infoText", infoText);
    v("completionRate", completionRate);
    v("completionRateText", completionRateText);
    v("idleTitleColor", idleTitleColor);
    v("idleInfoColor", idleInfoColor);
    v("idleCompletionRateColor", idleCompletionRateColor);
    v("disabledColor", disabledColor);
}

}  // namespace game
