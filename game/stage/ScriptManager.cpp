/*
 * Types a script into the panel and tells the stage controller how far it has got. A start call
 * runs Begin to reset the state, stores the lines and calls ShowNextLine, which later taps call
 * again. ShowNextLine starts a typing coroutine, and CompleteLine ends the line, whether typing
 * ran out or a tap cut it short. lineIndex is the next line to start, while the typing fields
 * describe the line now on screen.
 */
#include "game/stage/ScriptManager.h"

#include "engine/core/Utf8.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/stage/ScriptFile.h"
#include "game/stage/StageManager.h"

namespace game {

void ScriptManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("isHintOnLast", isHintOnLast);
    v("scriptPanel", scriptPanel);
    v("scriptOverlayPanel", scriptOverlayPanel);
    v("screenTouch", screenTouch);
    v("stageManager", stageManager);
    v("scriptPanelAudioSource", scriptPanelAudioSource);
    v("lastLineColor", lastLineColor);
    v("scriptColor", scriptColor);
    v("UICM", UICM);
    v("glitchOnStart", glitchOnStart);
    v("glitchOnNextLine", glitchOnNextLine);
    v("glitchOnLastLineReached", glitchOnLastLineReached);
    v("glitchOnLastLineDisplayed", glitchOnLastLineDisplayed);
    v("useNormalPrefix", useNormalPrefix);
    v("normalPrefix", normalPrefix);
    v("hintPrefix", hintPrefix);
    v("hintSuffix", hintSuffix);
}

void ScriptManager::StrongGlitch() {
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(GLITCH_INTENSITY_HIGH, GLITCH_TIME_LONG, false);
}

void ScriptManager::LightGlitch() {
    if (UICameraManager* cm = UICM)
        cm->ActivateGlitch(GLITCH_INTENSITY_LOW, GLITCH_TIME_SHORT, false);
}

void ScriptManager::ShowText(const std::string& text) {
    if (engine::Text* t = scriptText)
        t->SetText(text);
}

void ScriptManager::Begin(bool hintOnLast, bool guideFollows) {
    // Both flags must be set before the first line: a one-line script reaches
    // StopDisplayingScript, which reads them, within the start call itself.
    guideFollowing = guideFollows;
    isHintOnLast = hintOnLast;
    if (ScreenTouch* st = screenTouch)
        st->isTouchEnabled = false;
    if (engine::GameObject* overlay = scriptOverlayPanel) {
        overlay->SetActive(true);
        if (StageManager* sm = stageManager)
            sm->SetScriptOverlayShown(true);
    }
    // The text component is found here, so ChangeFontColor has to come after Begin to reach the
    // right text.
    if (engine::GameObject* panel = scriptPanel)
        scriptText = panel->GetComponentInChildren<engine::Text>(true);
    if (glitchOnStart) {
        StrongGlitch();
        glitchOnStart = false;
    }
    // A new script ends whatever the last one was still typing.
    if (typing_)
        StopCoroutine(typing_);
    typing_ = {};
    // Left set, this flag would make the next ShowNextLine complete the old line instead of
    // starting the first new one.
    isDisplayingLine = false;
}

void ScriptManager::HoldFrameRate(FramerateMode mode) {
    scriptRate_.Raise(mode);
}

void ScriptManager::StartDisplayingScript(const std::string& fileName, bool hintOnLast, bool guideFollows) {
    // Raised before the file is loaded, so that the failure path through EndMissingScript has a
    // raise to lower.
    scriptRate_.Raise(FramerateMode::BALANCED);
    Begin(hintOnLast, guideFollows);
    scriptFileName = fileName;
    lineIndex = 0;
    std::optional<std::vector<std::string>> lines = LoadScriptFile(fileName);
    if (!lines) {
        // With no lines left from an earlier script, later taps make ShowNextLine return false.
        script.clear();
        EndMissingScript();
        return;
    }
    script = std::move(*lines);
    ChangeFontColor(scriptColor);
    ShowNextLine();
}

void ScriptManager::StartDisplayingScript(const std::string& scriptNum, std::vector<std::string> lines,
                                          bool hintOnLast, bool guideFollows) {
    Begin(hintOnLast, guideFollows);
    scriptFileName = scriptNum;
    script = std::move(lines);
    lineIndex = 0;
    ChangeFontColor(scriptColor);
    ShowNextLine();
}

// A script that is absent or cannot be shown ends as if its last line had been: the stage is not left locked
// behind an overlay with the frame rate raised.
void ScriptManager::EndMissingScript() {
    StopDisplayingScript();
    // Keeps the hook order of a script that was shown: StopDisplayingScript has already reported
    // the last line reached, and now it is reported displayed.
    if (StageManager* sm = stageManager)
        sm->AfterLastLineDisplayed(scriptFileName);
    scriptRate_.Lower();
}

bool ScriptManager::ShowNextLine() {
    if (lineIndex >= static_cast<int>(script.size()))
        return false;
    if (isDisplayingLine) {
        // Finished here and now, so that a second quick tap starts the next line on a clean text.
        if (typing_)
            StopCoroutine(typing_);
        typing_ = {};
        // lineIndex was already advanced when this line began, so this tap completes the line
        // without skipping one.
        CompleteLine();
        return true;
    }
    const std::string& line = script[static_cast<size_t>(lineIndex)];
    if (IsEventMarkerLine(line)) {
        // Markers are consumed without a tap of their own. For "[EVENT_START]", "A",
        // "[EVENT_END]", "B", the first call sends SetOnEvent(true) and types "A"; once "A" is
        // complete, the next sends SetOnEvent(false) and types "B" as the last line, index 3 of 4.
        if (StageManager* sm = stageManager)
            sm->SetOnEvent(IsEventStartLine(line));
        ++lineIndex;
        ShowNextLine();
        return true;
    }
    // Set before the coroutine starts, because its loop runs only while this is true.
    isDisplayingLine = true;
    const bool last = lineIndex == static_cast<int>(script.size()) - 1;
    std::string shown = line;
    // A mission line takes the hint brackets in place of the normal prefix. A last line that is
    // not a mission is prefixed like the others.
    if (last && isHintOnLast) {
        ChangeFontColor(lastLineColor);
        shown = hintPrefix + line + hintSuffix;
    } else {
        if (!last && glitchOnNextLine)
            LightGlitch();
        if (useNormalPrefix)
            shown = normalPrefix + line;
    }
    // CompleteLine takes no arguments and reads these three, so they must be in place before
    // typing can end or be cut short.
    typingIndex_ = lineIndex;
    typingLine_ = shown;
    typingLast_ = last;
    typing_ = StartCoroutine(ShowLineCharByChar(shown, last));
    // The last line counts as reached when its typing starts, so the overlay lifts while the
    // characters are still appearing.
    if (last)
        StopDisplayingScript();
    ++lineIndex;
    return true;
}

void ScriptManager::StopDisplayingScript() {
    if (engine::GameObject* overlay = scriptOverlayPanel) {
        overlay->SetActive(false);
        if (StageManager* sm = stageManager)
            sm->SetScriptOverlayShown(false);
    }
    // Touch comes back here only after a mission line with no guide to follow; otherwise it stays
    // as Begin left it, off.
    if (isHintOnLast) {
        if (glitchOnLastLineReached)
            StrongGlitch();
        if (!guideFollowing)
            if (ScreenTouch* st = screenTouch)
                st->isTouchEnabled = true;
    }
    if (StageManager* sm = stageManager)
        sm->AfterLastLineReached(scriptFileName);
}

engine::Coroutine ScriptManager::ShowLineCharByChar(std::string nextLine, bool /*isLastLine*/) {
    std::string shown;
    size_t at = 0;
    while (at < nextLine.size() && isDisplayingLine) {
        char32_t codePoint = 0;
        const size_t length = engine::DecodeUtf8At(nextLine, at, codePoint);
        // A length of 0 still moves on by one byte, so the loop cannot stall. A character of
        // several bytes is added whole: the opening bracket takes three bytes but one step and one
        // click.
        const size_t next = at + (length == 0 ? 1 : length);
        const bool space = nextLine[at] == ' ';
        shown.append(nextLine, at, next - at);
        at = next;
        ShowText(shown);
        if (!space && scriptPanelAudioSource)
            scriptPanelAudioSource->Play();
        co_await engine::WaitForSeconds(space ? GAP_SPACE : GAP_NORMAL_CHAR);
    }
    // The handle is cleared before the hooks run; a hook that starts another script would
    // otherwise have Begin stop the coroutine it is being called from.
    typing_ = {};
    CompleteLine();
}

void ScriptManager::CompleteLine() {
    if (!isDisplayingLine)
        return;
    // Cleared before the hooks, so a second call for the same line returns at the test above.
    isDisplayingLine = false;
    ShowText(typingLine_);
    StageManager* sm = stageManager;
    if (typingLast_) {
        if (sm)
            sm->AfterLastLineDisplayed(scriptFileName);
        scriptRate_.Lower();
        if (glitchOnLastLineDisplayed)
            StrongGlitch();
        return;
    }
    // The index counts marker lines too: in a script that opens with a marker, the first line
    // shown is reported as 1.
    if (sm)
        sm->AfterSingleLineDisplayed(scriptFileName, typingIndex_);
    StartCoroutine(BlinkUnderbar(typingLine_, typingIndex_));
}

engine::Coroutine ScriptManager::BlinkUnderbar(std::string curLine, int lastLineIndex) {
    bool cursorOn = false;
    for (;;) {
        if (isDisplayingLine || (lineIndex != lastLineIndex && lineIndex != lastLineIndex + 1))
            co_return;
        // The plain line comes first and the underbar joins it at the next wake, half a second
        // later.
        ShowText(cursorOn ? curLine + "_" : curLine);
        cursorOn = !cursorOn;
        co_await engine::WaitForSeconds(CURSOR_BLINK_TIME);
    }
}

void ScriptManager::ChangeFontStyle(engine::FontStyle style) {
    if (engine::Text* t = scriptText)
        t->SetFontStyle(style);
}

void ScriptManager::ChangeFontColor(engine::Color color) {
    if (engine::Text* t = scriptText)
        t->SetColor(color);
}

void ScriptPanel::Start() {
    sm_ = &RequireOn<ScriptManager>(GAME_MANAGER, *this);
}

void ScriptPanel::OnPointerClick(engine::PointerEventData&) {
    if (ScriptManager* sm = sm_)
        sm->ShowNextLine();
}

}  // namespace game
