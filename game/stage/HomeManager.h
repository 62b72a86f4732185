#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ScreenTouch;
class StageManager;
class UICameraManager;

// The home panel on "Game Manager": asks whether to leave the stage for the main scene, over a
// blurred stage with touch off.
class HomeManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> HomeCanvas;
    engine::Ref<engine::GameObject> HomeOverlayPanel;

    void OnHomeButtonClicked();
    void OnHomeOverlayPanelClicked();
    // Leaves without saving; the buttons that change scene stop taking clicks first.
    void OnHomeOkButtonClicked();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Ref<StageManager> sm_;
    engine::Ref<ScreenTouch> st_;
    engine::Ref<UICameraManager> UICM_;
};

// The overlay around the home panel: a tap closes it.
class HomeOverlayPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<HomeManager> hm_;
};

}  // namespace game
