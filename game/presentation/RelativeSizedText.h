#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Scales its UI text's font size (and, if asked, its line spacing) with the screen's width, once
// when the scene starts.
class RelativeSizedText : public engine::Behaviour {
public:
    float multiplier = 1.0f;
    bool lineSpacing = false;
    engine::Ref<engine::Text> text;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
