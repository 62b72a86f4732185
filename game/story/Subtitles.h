#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace game {

// A cut-scene's subtitles: each time a timeline switches this object on, the next line of its file
// shows, in the normal text or the italic one as the file's style markers say.
class Subtitles : public engine::Behaviour {
public:
    std::string fileName;
    engine::Ref<engine::Text> subtitlesTextNormal;
    engine::Ref<engine::Text> subtitlesTextItalic;
    float scalingMultiplier = 1.0f;  // how much of the screen adaptation applies: 0 none, 1 full
    std::vector<std::string> dialogueArray;
    int count = 0;
    engine::FontStyle nextStyle = engine::FontStyle::NORMAL;

    // Whether the line at `count` is a marker; if so the next style is the one it names.
    bool ChangeFontStyle();
    // The first line of the file and the line after its first italic marker ("" when there is none,
    // or the marker is the last line): the texts whose glyphs the ending draws first.
    std::array<std::string, 2> GetFirstString() const;
    std::shared_ptr<engine::Font> GetFont() const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // Scales to the screen, loads the file and switches itself off, past a leading marker.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool LinesRemain() const { return count < static_cast<int>(dialogueArray.size()); }
    void SkipMarker();
    bool awoken_ = false;
};

}  // namespace game
