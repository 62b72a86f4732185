#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace game {

// One colour theme. A stage scene carries one, which paints the stage's UI, found by name, each
// time it becomes active; the scene loading cover keeps one per theme for its progress bar.
class ColorManager : public engine::Behaviour {
public:
    engine::Color mainColor = engine::Color::white();
    engine::Color darkColor = engine::Color::black();
    engine::Color homePanelColor = engine::Color::white();
    engine::Color homeButtonPressedColor = engine::Color::white();
    engine::Color goalPanelColor = engine::Color::white();
    engine::Color backgroundColor = engine::Color::black();
    bool isRQ = false;  // the theme of the extra content

    // Paints every object of the theme that exists in the scene, in a fixed order.
    void ChangeColor();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override { ChangeColor(); }

private:
    void PaintGameManager() const;
    void PaintGoalPanel(engine::GameObject& canvasGroup) const;
    void PaintDialogs(engine::GameObject& canvasGroup) const;
};

}  // namespace game
