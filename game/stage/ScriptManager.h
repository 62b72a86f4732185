#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/common/FrameRateRequests.h"
#include "game/presentation/ThemeColorTargets.h"

namespace game {

class ScreenTouch;
class StageManager;
class UICameraManager;

// The script display on "Game Manager": types a script's lines one at a time into the script panel
// with a click per character, behind an overlay that blocks the stage; a tap finishes the line being
// typed or shows the next. The last line of an opening script is the mission: framed in corner
// brackets and coloured, it lifts the overlay and gives touch back. Progress goes to the stage
// controller through its hooks.
class ScriptManager : public engine::Behaviour, public ScriptColorTarget {
public:
    static inline const std::string SCRIPT_FILE_LOCATION = "Scripts\\";
    static constexpr float GLITCH_INTENSITY_HIGH = 1.2f;
    static constexpr float GLITCH_INTENSITY_LOW = 0.6f;
    static constexpr float GLITCH_TIME_LONG = 0.75f;
    static constexpr float GLITCH_TIME_SHORT = 0.4f;
    static constexpr float GAP_SPACE = 0.04f;
    static constexpr float GAP_NORMAL_CHAR = 0.04f;
    static constexpr float CURSOR_BLINK_TIME = 0.5f;
    static inline const std::string EVENT_START = "[EVENT_START]";
    static inline const std::string EVENT_END = "[EVENT_END]";
    // The error line before the path of a script or hint file that is not there.
    static constexpr const char* MISSING_SCRIPT_LOG = "Script file not found: ";

    std::vector<std::string> script;
    std::string scriptFileName;
    int lineIndex = 0;
    bool isDisplayingLine = false;
    bool isHintOnLast = true;
    bool guideFollowing = false;
    engine::Ref<engine::GameObject> scriptPanel;
    engine::Ref<engine::GameObject> scriptOverlayPanel;
    engine::Ref<engine::Text> scriptText;
    engine::Ref<ScreenTouch> screenTouch;
    engine::Ref<StageManager> stageManager;
    engine::Ref<engine::AudioSource> scriptPanelAudioSource;
    engine::Color lastLineColor{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color scriptColor = engine::Color::white();
    engine::Ref<UICameraManager> UICM;
    bool glitchOnStart = false;
    bool glitchOnNextLine = false;
    bool glitchOnLastLineReached = false;
    bool glitchOnLastLineDisplayed = false;
    bool useNormalPrefix = true;
    std::string normalPrefix = "> ";
    std::string hintPrefix = "\xE3\x80\x8C";  // 「
    std::string hintSuffix = "\xE3\x80\x8D";  // 」

    // A file's script raises the frame rate (BALANCED) until its last line is complete.
    void StartDisplayingScript(const std::string& fileName, bool hintOnLast, bool guideFollows);
    // Lines given as they are raise nothing of their own; a hint holds its raise here first.
    void HoldFrameRate(FramerateMode mode);
    void StartDisplayingScript(const std::string& scriptNum, std::vector<std::string> lines, bool hintOnLast,
                               bool guideFollows);
    // The tap: finishes the line being typed, or shows the next; false when the script is exhausted.
    bool ShowNextLine();
    void StopDisplayingScript();
    void ChangeFontStyle(engine::FontStyle style);
    void ChangeFontColor(engine::Color color);
    // The theme's main colour, for the lines typed from now on.
    void SetScriptColor(engine::Color color) override { scriptColor = color; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Begin(bool hintOnLast, bool guideFollows);
    void EndMissingScript();
    engine::Coroutine ShowLineCharByChar(std::string nextLine, bool isLastLine);
    // Shows the whole line and runs what follows a complete line; once per line.
    void CompleteLine();
    engine::Coroutine BlinkUnderbar(std::string curLine, int lastLineIndex);
    void StrongGlitch();
    void LightGlitch();
    void ShowText(const std::string& text);

    engine::CoroutineHandle typing_;
    std::string typingLine_;
    int typingIndex_ = 0;
    bool typingLast_ = false;
    FrameRateRaise scriptRate_;  // lowered when the last line is complete
};

// The script panel and the overlay over the stage: a tap on either advances the script.
class ScriptPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<ScriptManager> sm_;
};

class ScriptOverlayPanel : public ScriptPanel {};

}  // namespace game
