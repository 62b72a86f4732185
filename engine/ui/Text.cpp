/*
 * Stores a text's settings through SetAndTouch and works out its glyph size in screen pixels from
 * the canvas scale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/SetAndTouch.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Text::SetText(std::string value) {
    SetAndTouch(text_, std::move(value));
}

void Text::SetFontSize(int value) {
    // Checked before the store, so a refused size leaves the old one in place; 0 is accepted.
    if (value < 0) {
        throw std::invalid_argument("Text " + DebugName() + ": font size " + std::to_string(value) +
                                    " is negative; use 0 or more");
    }
    SetAndTouch(fontSize_, value);
}

void Text::SetFontStyle(FontStyle value) {
    SetAndTouch(fontStyle_, value);
}
void Text::SetLineSpacing(float value) {
    SetAndTouch(lineSpacing_, value);
}
void Text::SetAlignment(TextAnchor value) {
    SetAndTouch(alignment_, value);
}

int Text::pixelSize() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;  // screen pixels per canvas unit
    // Written as a negated test so that a NaN scale also gives 0.
    if (!(scale > 0.0f))
        return 0;
    // Rounds to the nearest pixel: size 14 at scale 1.25 is 17.5, giving 18. A positive scale
    // never gives less than 1, even for size 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
}

void Text::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v("text", text_);
    v("fontSize", fontSize_);
    v("fontStyle", fontStyle_);
    v("lineSpacing", lineSpacing_);
    v("alignment", alignment_);
}

}  // namespace engine
