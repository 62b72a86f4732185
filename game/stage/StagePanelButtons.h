#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class StageManager;

// A button on a panel page: swaps its page for `nextPanel`, or closes a guide page and gives the
// stage back (touch, the stage buttons, no blur).
class SwitchPanelButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> nextPanel;

    void SwitchPanel(engine::GameObject* next);
    void DeactivePanel();

    void Reflect(engine::FieldVisitor& v) override;
};

// The loading overlay's animation switches the stage blur through these.
class LoadingCanvas : public engine::Behaviour {
public:
    void ActiveBlur();
    void DeactiveBlur();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Ref<StageManager> sm_;
};

// A developer button that loads the scene named in `targetStage` directly, past the loading cover.
class TransportButton : public engine::Behaviour {
public:
    static constexpr const char* TRIED_TEXT = "tried to load a scene (maybe it failed)";
    engine::Ref<engine::Text> targetStage;
    engine::Ref<engine::Text> logArea;

    void OnTransportClicked();

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
