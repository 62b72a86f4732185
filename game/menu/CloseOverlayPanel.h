#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class MainMenuManager;

// The full-screen overlay behind the menu's dialogs: a tap on it closes whichever is open.
class CloseOverlayPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<MainMenuManager> mm;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
