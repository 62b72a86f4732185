/*
 * Multiplies a text's font size, and optionally its line spacing, by the blended width ratio,
 * looking on its own object when no text is assigned.
 */
#include "game/presentation/RelativeSizedText.h"

#include "engine/core/GameObject.h"
#include "game/common/ReferenceScreen.h"

namespace game {

void RelativeSizedText::Start() {
    if (!text)
        text = GetComponent<engine::Text>();
    if (!text)
        return;
    float sx = ScreenRatios::Current().sx;
    // The cast drops the fraction: size 30 at sx 1.25 gives 37.5, so 37.
    text->SetFontSize(static_cast<int>(Blend(static_cast<float>(text->fontSize()), sx, multiplier)));
    if (lineSpacing)
        text->SetLineSpacing(Blend(text->lineSpacing(), sx, multiplier));
}

void RelativeSizedText::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("multiplier", multiplier);
    v("lineSpacing", lineSpacing);
    v("text", text);
}

}  // namespace game
