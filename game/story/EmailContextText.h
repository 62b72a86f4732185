#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// An e-mail typed into its UI text a character at a time, twice as fast in English, with a cursor
// "|" that blinks for as long as the text lives.
class EmailContextText : public engine::Behaviour {
public:
    static constexpr const char* CURSOR = "|";

    std::vector<std::string> context;  // the e-mail's lines, set by EmailEventManager
    float startTime = 1.0f;
    float typingGap = 0.05f;  // seconds a character; half of it in English
    float lineGap = 0.25f;
    float blinkingTime = 0.5f;
    engine::Ref<engine::Text> text;
    std::string lastContext;
    float elapsedTime = 0.0f;
    bool isCursorOn = false;
    bool contextChanged = false;
    bool isEnglish = true;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine WriteCharByChar();
};

// The lines of an e-mail file (Scripts\<language>\<name>, by the content text rule); a missing file
// or a line that is not UTF-8 is an error naming the file and line (ContentTextError).
std::vector<std::string> ReadEmailContext(const std::string& fileName);

}  // namespace game
