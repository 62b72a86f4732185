/*
 * Walks `count` through the lines of one file, one subtitle further each time the object is
 * switched on. Awake loads the lines and steps over a leading marker, OnEnable shows the line at
 * `count` and moves past it, and OnDisable steps over a marker that follows. Between showings
 * `count` therefore rests on a subtitle or past the end, which relies on the parser refusing two
 * markers in a row.
 */
#include "game/story/Subtitles.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/story/StoryTextFile.h"
#include "game/story/SubtitleFile.h"

namespace game {

void Subtitles::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fileName", fileName);
    v("subtitlesTextNormal", subtitlesTextNormal);
    v("subtitlesTextItalic", subtitlesTextItalic);
    v("scalingMultiplier", scalingMultiplier);
}

void Subtitles::Awake() {
    if (engine::RectTransform* rt = gameObject()->rectTransform()) {
        const float m = scalingMultiplier;
        engine::Vector2 size = rt->sizeDelta();
        // Blends the authored width with the width scaled from a 1080-wide screen: width 600 at
        // multiplier 0.5 on a 1440-wide screen gives 300 + 400 = 700.
        size.x = size.x * (1.0f - m) + m * size.x * (static_cast<float>(engine::Screen::width) / 1080.0f);
        rt->SetSizeDelta(size);
        const float y = rt->anchoredPosition().y;
        rt->SetAnchoredPosition(
            {0.0f, y * (1.0f - m) + m * y * (static_cast<float>(engine::Screen::height) / 1920.0f)});
    }
    std::string path;
    const std::string text = ReadStoryText(fileName, path);
    dialogueArray = ParseSubtitleLines(text, path);
    ChangeFontStyle();
    SkipMarker();
    awoken_ = true;
    gameObject()->SetActive(false);
}

bool Subtitles::ChangeFontStyle() {
    if (!LinesRemain())
        return false;
    const std::string& line = dialogueArray[static_cast<size_t>(count)];
    if (line.find(SUBTITLE_NORMAL_MARKER) != std::string::npos)
        nextStyle = engine::FontStyle::NORMAL;
    else if (line.find(SUBTITLE_ITALIC_MARKER) != std::string::npos)
        nextStyle = engine::FontStyle::ITALIC;
    else
        return false;
    return true;
}

void Subtitles::SkipMarker() {
    if (ChangeFontStyle())
        ++count;
}

void Subtitles::OnEnable() {
    // Past the last line both texts stay as they were.
    if (!awoken_ || !LinesRemain())
        return;
    const std::string& line = dialogueArray[static_cast<size_t>(count)];
    engine::Text* normal = subtitlesTextNormal;
    engine::Text* italic = subtitlesTextItalic;
    const bool inItalic = nextStyle == engine::FontStyle::ITALIC;
    if (normal) {
        if (!inItalic)
            normal->SetText(line);
        normal->gameObject()->SetActive(!inItalic);
    }
    if (italic) {
        if (inItalic)
            italic->SetText(line);
        italic->gameObject()->SetActive(inItalic);
    }
    ++count;
}

// With the lines [italic], A, [normal], B: Awake leaves `count` at 1, showing A makes it 2, and
// this call sets NORMAL and makes it 3, ready for B.
void Subtitles::OnDisable() {
    SkipMarker();
}

// Reads from the start of the lines, not from `count`, so the answer stays the same as subtitles
// advance.
std::array<std::string, 2> Subtitles::GetFirstString() const {
    std::array<std::string, 2> first;
    if (dialogueArray.empty())
        return first;
    first[0] = dialogueArray[0];
    for (size_t i = 0; i < dialogueArray.size(); ++i) {
        if (dialogueArray[i].find(SUBTITLE_ITALIC_MARKER) != std::string::npos) {
            if (i + 1 < dialogueArray.size())
                first[1] = dialogueArray[i + 1];
            break;
        }
    }
    return first;
}

std::shared_ptr<engine::Font> Subtitles::GetFont() const {
    const engine::Text* normal = subtitlesTextNormal;
    return normal ? normal->font : engine::Font::Default();
}

}  // namespace game
