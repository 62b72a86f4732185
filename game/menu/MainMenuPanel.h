#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/common/FrameRateRequests.h"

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

    // The panels' row choreography, each under a SMOOTH raise of the frame rate. OpenRow shows each
    // button of the row in turn, `gap` seconds before each, and lets the rate rest OPENED_REST_DELAY
    // seconds after the last. CloseRow fires "Close" on each in turn, `gap` seconds before each,
    // waits `hold` seconds, hides the row and returns to the main panel.
    static constexpr float OPENED_REST_DELAY = 2.0f;
    engine::Coroutine OpenRow(std::vector<RowButton> row, float gap);
    engine::Coroutine CloseRow(std::vector<RowButton> row, float gap, float hold);
    // A closing sequence of the panel's own: the rate stays raised until ReturnToMainPanel.
    void BeginClosing();
    // Ends every closing sequence: the frame rate rests again, the random glitch is restored when
    // this panel paused it, the main panel shows and this panel goes.
    void ReturnToMainPanel(bool resumeRandomGlitch);

private:
    FrameRateRaise closingRate_;
};

}  // namespace game
