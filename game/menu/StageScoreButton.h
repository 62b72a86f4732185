/*
 * Declares a scoreboard button that pairs a stage's cleared state with its score pop-up. The base
 * class follows the pointer and calls OnPressed and OnReleased, and the cleared flag decides
 * whether the button may react.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/PressReleaseButton.h"

namespace game {

// Forward declarations are enough for the Ref members below and keep the two headers out of this
// one.
class LeaderboardPanel;
class MainMenuManager;

// One story stage on the scoreboard: a cleared stage's button pops up its score.
class StageScoreButton : public PressReleaseButton {
public:
    std::string stageNum;  // "1": the stage's number within its day
    // Limits isInteractive both in OnEnable and in SetIsInteractive.
    bool isCleared = false;
    // Shown while this button's score pop-up is open; offSprite is shown when idle or disabled.
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    engine::Color idleColor = engine::Color::white();
    engine::Color pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color selectedColor = engine::Color::white();
    engine::Color disabledColor{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color selectedTextColor{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> scorePanel;
    engine::Ref<engine::Text> stageNumText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<LeaderboardPanel> leaderboardPanel;

    void SetScoreButtonStatus(bool cleared, const std::string& scoreString);
    void CloseScorePanel();
    // A request to enable cannot unlock an uncleared stage: false && true stays false.
    void SetIsInteractive(bool interactive) { isInteractive = isCleared && interactive; }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnPressed() override;
    void OnReleased(bool inside) override;

private:
    void Paint(const std::shared_ptr<engine::Sprite>& sprite, engine::Color imageColor,
               engine::Color textColor);
};

}  // namespace game
