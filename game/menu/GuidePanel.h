#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class HowToPanel;
class ScreenTouch;

// A paged guide with previous, next, done and back buttons: in a how-to section of the menu, or in
// a tutorial stage, where it holds the puzzle's touches while it is open.
class GuidePanel : public engine::Behaviour {
public:
    // Logged, with the guide's name, when an in-game guide gives the stage back (benchmarks that
    // read a stage as a player does wait for it).
    static constexpr const char* BACK_TO_GAME_LOG = "Guide closed: ";

    std::vector<engine::Ref<engine::GameObject>> panelList;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> doneButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::AudioSource> prevASRC;
    engine::Ref<engine::AudioSource> nextASRC;
    engine::Ref<engine::AudioSource> doneASRC;
    engine::Ref<HowToPanel> howToPanel;
    bool isInGameGuide = true;
    int curPageNumber = 0;
    engine::Ref<engine::GameObject> curPage;
    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<ScreenTouch> screenTouch;

    void OpenPage(int direction);
    void OnPrevButtonClicked();
    void OnNextButtonClicked();
    void OnDoneButtonClicked();
    void ReturnToGame();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void SetButtonsInteractable(bool interactable);
};

}  // namespace game
