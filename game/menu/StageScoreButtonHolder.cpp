/*
 * Shows and closes one day's score buttons in a staggered sequence. Activate reveals the day text
 * and then the buttons one by one, Close fires their closing animations at the same kind of pace,
 * and DeactivateScoreButtons hides everything at once.
 */
#include "game/menu/StageScoreButtonHolder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/StageScoreButton.h"

namespace game {

void StageScoreButtonHolder::ActivateScoreButtons(float delay) {
    StartCoroutine(Activate(delay));
}

engine::Coroutine StageScoreButtonHolder::Activate(float delay) {
    menu::SetShown(dayText, true);
    for (StageScoreButton* button : scoreButtonList) {
        // The wait comes before each button, and empty entries take their turn too: with a delay
        // of 0.1, the third entry appears after 0.3 seconds.
        co_await engine::WaitForSeconds(delay);
        if (button)
            menu::SetShown(button->gameObject(), true);
    }
}

void StageScoreButtonHolder::CloseScoreButtons(float delay) {
    // Behind the online leaderboard the scoreboard's face is hidden: nothing of it shows to close.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(Close(delay));
}

engine::Coroutine StageScoreButtonHolder::Close(float delay) {
    if (dayText)
        menu::Fire(dayText->GetComponent<engine::Animator>(), "Close");
    // This only starts the animations; the objects stay active until DeactivateScoreButtons hides
    // them.
    for (StageScoreButton* button : scoreButtonList) {
        co_await engine::WaitForSeconds(delay);
        if (button)
            menu::Fire(button->GetComponent<engine::Animator>(), "Close");
    }
}

void StageScoreButtonHolder::DeactivateScoreButtons() {
    menu::SetShown(dayText, false);
    for (StageScoreButton* button : scoreButtonList)
        if (button)
            menu::SetShown(button->gameObject(), false);
}

// Passing true enables only the cleared stages, because each button combines the request with its
// own flag.
void StageScoreButtonHolder::SetInteractive(bool interactive) {
    for (StageScoreButton* button : scoreButtonList)
        if (button)
            button->SetIsInteractive(interactive);
}

void StageScoreButtonHolder::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("dayText", dayText);
    v("scoreButtonList", scoreButtonList);
}

}  // namespace game
