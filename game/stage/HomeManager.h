#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace game {

class StageManager;

// The home panel on "Game Manager": asks whether to leave the stage for the main scene. `HomeCanvas`
// is its dialog, over a blurred stage with touch off.
class HomeManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> HomeCanvas;

    void OnHomeButtonClicked();
    void OnHomeOverlayPanelClicked();
    // Leaves without saving; the buttons that change scene stop taking clicks first.
    void OnHomeOkButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Ref<StageManager> sm_;
    engine::Ref<Dialog> dialog_;
};

// The overlay around the home panel: a tap closes it.
class HomeOverlayPanel final : public DialogShade {};

}  // namespace game
