/*
 * Types an e-mail into a UI text one character at a time and blinks a cursor after it. Start
 * launches the WriteCharByChar coroutine, which appends to lastContext, while Update puts that
 * string on the text component. The two meet in contextChanged, raised by typing or a cursor flip
 * and lowered once Update has handled it. ReadEmailContext supplies the lines, which must be in
 * context before startTime has run out.
 */
#include "game/story/EmailContextText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "game/common/ContentText.h"
#include "game/progress/SaveAndLoad.h"
#include "game/story/StoryTextFile.h"
#include "game/ui/UITextManager.h"

namespace game {

void EmailContextText::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("startTime", startTime);
    v("typingGap", typingGap);
    v("lineGap", lineGap);
    v("blinkingTime", blinkingTime);
}

void EmailContextText::Start() {
    text = GetComponent<engine::Text>();
    // The loader's rule: nothing stored is English.
    isEnglish = UITextManager::CurrentLanguage() == SaveAndLoad::LOCALIZATION_ENG;
    StartCoroutine(WriteCharByChar());
}

engine::Coroutine EmailContextText::WriteCharByChar() {
    co_await engine::WaitForSeconds(startTime);
    // With the default typingGap of 0.05 the wait is 0.025 s in English and 0.05 s otherwise.
    const float gap = isEnglish ? typingGap * 0.5f : typingGap;
    // The loop holds a reference into context across its waits, so context must not be changed
    // while typing runs.
    for (const std::string& line : context) {
        for (size_t at = 0; at < line.size();) {
            char32_t codePoint = 0;
            const size_t length = engine::DecodeUtf8At(line, at, codePoint);
            // A decoded length of 0 still advances one byte, or the loop would never end. A 3-byte
            // character at 4 moves on to 7 and is appended whole.
            const size_t next = at + (length == 0 ? 1 : length);
            lastContext.append(line, at, next - at);
            at = next;
            contextChanged = true;
            co_await engine::WaitForSeconds(gap);
        }
        lastContext += "\n";
        contextChanged = true;
        co_await engine::WaitForSeconds(lineGap);
    }
}

void EmailContextText::Update() {
    elapsedTime += engine::Time::deltaTime;
    if (elapsedTime > blinkingTime) {
        elapsedTime = 0.0f;
        isCursorOn = !isCursorOn;
        contextChanged = true;
    }
    // Frames with neither a new character nor a cursor flip leave the text component alone.
    if (!contextChanged)
        return;
    if (engine::Text* t = text)
        t->SetText(isCursorOn ? lastContext + CURSOR : lastContext);
    contextChanged = false;
}

std::vector<std::string> ReadEmailContext(const std::string& fileName) {
    std::string path;
    const std::string text = ReadStoryText(fileName, path);
    return ContentTextLines(text, path);
}

}  // namespace game
