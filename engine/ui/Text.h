#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{"UPPER_LEFT",  "UPPER_CENTER",  "UPPER_RIGHT",
                                                           "MIDDLE_LEFT", "MIDDLE_CENTER", "MIDDLE_RIGHT",
                                                           "LOWER_LEFT",  "LOWER_CENTER",  "LOWER_RIGHT"};
};

// A UI text: the string (UTF-8, English or Korean) and how it is set. The renderer lays out and
// draws the glyphs; this holds what it needs. Setters mark the picture changed.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    // A multiple of the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    // The screen pixels a glyph of this text is drawn at: the font size scaled by its canvas; 0
    // when it is on no canvas that shows.
    int pixelSize() const;

    std::shared_ptr<Font> font = Font::Default();

    void Reflect(FieldVisitor& v) override;

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::NORMAL;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UPPER_LEFT;
};

}  // namespace engine
