/*
 * Declares a press-and-release button that shows its state by colour instead of an animator.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

class LeaderboardPanel;
class MainMenuManager;

// Turns the leaderboard panel back to its scoreboard face.
class ScoreboardButton : public PressReleaseButton {
public:
    // Image and text are tinted together, and either may be unset.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Color idleColor = engine::Color::white();
    engine::Color pressedColor{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<LeaderboardPanel> leaderboardPanel;

    void OnButtonClicked();
    // A click does not switch the button off, so whoever owns it must do that here.
    void SetInteractive(bool interactive) { isInteractive = interactive; }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnPressed() override;
    void OnReleased(bool inside) override;

private:
    // Applies one colour to both graphics, so they cannot drift apart.
    void Paint(engine::Color c);
};

}  // namespace game
