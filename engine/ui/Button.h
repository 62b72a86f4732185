#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A press-and-release control: onClick runs when the pointer is released over the button it went
// down on, while the button is interactable; then the calls wired in the scene ("onClick": [...]),
// in order. A listener may destroy the button.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    std::vector<PersistentCall> onClickCalls;

    void OnPointerClick(PointerEventData& eventData) override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
