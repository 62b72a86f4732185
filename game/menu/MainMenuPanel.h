#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MainPanel;

// A sub-panel of the main menu: it returns to the main panel with a closing sequence of its own.
class MainMenuPanel : public engine::Behaviour {
public:
    engine::Ref<MainPanel> mainPanel;
    float openMainDelay = 1.0f;

    void OpenMainPanel() { StartCoroutine(OpenMainPanelCoroutine()); }
    virtual engine::Coroutine OpenMainPanelCoroutine() = 0;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Ends every sequence back: the main panel shows and this panel goes.
    void ShowMainPanelInstead();
};

}  // namespace game
