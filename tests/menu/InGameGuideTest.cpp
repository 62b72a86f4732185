/*
 * Builds a two-page guide by hand over a loaded stage and drives it from activation through its
 * last page to done. The guide and the stage meet in the ScreenTouch and StageManager of the Game
 * Manager object, whose state is read before and after closing. The guide has to be complete
 * before it is activated, because the checks follow SetActive(true) without a frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/input/ScreenTouch.h"
#include "game/menu/GuidePanel.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/HintManager.h"
#include "game/stage/StageManager.h"
#include "game/ui/Dialog.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

// A paged guide laid over a tutorial stage: while it shows, the puzzle takes no touch; done gives
// the stage its touch and buttons back and lets its hints go on.
TEST(InGameGuide, HoldsThePuzzleUntilDoneAndGivesTheStageBack) {
    RegisterGameTypes();
    engine::testing::EngineHarness h{engine::testing::SourceDir() / "content"};
    h.LoadScene("Stage101");
    h.Step(2);
    auto* touch = h.Require("Game Manager").GetComponent<ScreenTouch>();
    auto* stage = h.Require("Game Manager").GetComponent<StageManager>();
    ASSERT_TRUE(touch && stage);

    engine::GameObject* guideObject = engine::GameObject::Create("Tutorial Guide");
    // Kept inactive until its pages and buttons are attached, so that activation finds the lists
    // filled.
    guideObject->SetActive(false);
    auto* guide = guideObject->AddComponent<GuidePanel>();
    guideObject->AddComponent<Dialog>()->closesOnBackKey = false;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* page = engine::GameObject::Create("Page " + std::to_string(i));
        page->transform()->SetParent(guideObject->transform(), false);
        guide->panelList.push_back(page);
    }
    auto button = [&](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(guideObject->transform(), false);
        return go->AddComponent<engine::Button>();
    };
    guide->prevButton = button("Prev");
    guide->nextButton = button("Next");
    guide->doneButton = button("Done");
    stage->SetButtonInteractable(false);
    // Touch starts out disabled, so the true expected at the end has to be set after this point.
    touch->isTouchEnabled = false;

    guideObject->SetActive(true);
    EXPECT_TRUE(touch->isGuideOpened) << "the puzzle is held";
    EXPECT_TRUE(guide->panelList[0]->activeSelf());
    // With two pages, index 0 offers next without done, and index 1, the last, offers done without
    // next.
    EXPECT_FALSE(guide->doneButton->gameObject()->activeSelf());
    guide->OnNextButtonClicked();
    EXPECT_TRUE(guide->panelList[1]->activeSelf());
    EXPECT_FALSE(guide->panelList[0]->activeSelf());
    EXPECT_TRUE(guide->doneButton->gameObject()->activeSelf());
    EXPECT_FALSE(guide->nextButton->gameObject()->activeSelf());

    guide->OnDoneButtonClicked();
    // One frame passes before the stage's state is read, which leaves room for work that done puts
    // off to the next step.
    h.Step(1);
    EXPECT_FALSE(guideObject->activeSelf());
    EXPECT_FALSE(touch->isGuideOpened);
    EXPECT_TRUE(touch->isTouchEnabled);
    EXPECT_TRUE(stage->canOpenHomePanel) << "the stage's buttons are back";
    EXPECT_FALSE(guide->doneButton->interactable());
}

}  // namespace
}  // namespace game
