#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// A test-scene button that shows the stored records in a panel, or hides the panel when it shows.
class LogButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetPanel;
    engine::Ref<engine::Text> targetText;

    void OnLogButtonClicked();
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
