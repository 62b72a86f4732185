#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuManager;
class MainPanel;

// A sub-panel of the main menu: it returns to the main panel with a closing sequence of its own.
class MainMenuPanel : public engine::Behaviour {
public:
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<MainPanel> mainPanel;
    float openMainDelay = 1.0f;

    void OpenMainPanel() { StartCoroutine(OpenMainPanelCoroutine()); }
    virtual engine::Coroutine OpenMainPanelCoroutine() = 0;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // One button of a row that closes in turn: the object shown or hidden, the animation closed.
    struct RowButton {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Animator> anim;
    };
    template <class Button>
    static std::vector<RowButton> RowOf(const std::vector<engine::Ref<Button>>& buttons) {
        std::vector<RowButton> row;
        for (Button* b : buttons) row.push_back(b ? RowButton{b->gameObject(), b->buttonAnim} : RowButton{});
        return row;
    }

    // The manager and the main panel, found by their object names when the scene left them unset.
    void FindMenuObjects();
    // Fires "Close" on each button of the row, `gap` seconds before each, waits `hold` seconds,
    // hides the row and returns with the random glitch restored.
    engine::Coroutine CloseRowAndReturn(std::vector<RowButton> row, float gap, float hold);
    // Ends every sequence back: the frame rate rests again, the random glitch is restored when
    // this panel paused it, the main panel shows and this panel goes.
    void ReturnToMainPanel(bool resumeRandomGlitch);
};

}  // namespace game
