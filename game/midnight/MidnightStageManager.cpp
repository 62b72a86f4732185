/*
 * Runs a stage as a conversation driven by item drops. Start reads the question file and shows the
 * first script, at once or when the blink intro ends. After that, a drop is turned into an answer
 * by the name of the item's new parent, the question manager moves on, and Show displays the
 * script it reached. Choosing a final script sets `isFinalScript`, which blocks further drops and
 * lets the end of the display close the stage. ValidateQA and its helpers stand apart: they parse
 * the file anew and search its answers without touching the running conversation.
 */
#include "game/midnight/MidnightStageManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/presentation/UICameraManager.h"
#include "game/puzzle/Item.h"
#include "game/stage/ScriptManager.h"

namespace game {

namespace {
constexpr const char* WORLD_PREFIX = "World";
// The world's number is the sixth character of its name.
constexpr size_t WORLD_NUMBER_AT = 5;

void SetText(const char* objectName, const char* text) {
    if (auto* t = FindOn<engine::Text>(objectName))
        t->SetText(text);
}
}  // namespace

int AnswerOfWorld(const std::string& worldName) {
    // The prefix may stand anywhere in the name, but the digit is read at index 5 regardless; the
    // size test keeps that index in range.
    if (worldName.find(WORLD_PREFIX) == std::string::npos || worldName.size() <= WORLD_NUMBER_AT)
        return 0;
    const char digit = worldName[WORLD_NUMBER_AT];
    // "World3" gives '3' - '1' = 2, while "World1" and "World5" give 0, which callers read as no
    // answer.
    return digit >= '2' && digit <= '4' ? digit - '1' : 0;
}

void MidnightStageManager::Reflect(engine::FieldVisitor& v) {
    StageManager::Reflect(v);
    v("QAFileName", QAFileName);
    v("introBlinkingManager", introBlinkingManager);
    v("outroBlinkingManager", outroBlinkingManager);
    v("firstEventIndex", firstEventIndex);
    v("secondEventIndex", secondEventIndex);
}

void MidnightStageManager::Start() {
    BeginStage();
    SM = &Scripts();
    // Read before the branch, because both the direct start and the end of the intro show its
    // current question.
    MQAM = std::make_unique<MidnightQAManager>(QAFileName);
    if (BlinkingManager* intro = introBlinkingManager)
        StartBlinkIntro(*intro, std::nullopt);
    else
        Show(MQAM->GetCurQA());
}

void MidnightStageManager::Show(const QA& qa) {
    // A question hands touch back at its end, for the answer; a final script does not.
    DisplayLines(qa.scriptNum, qa.script, !qa.isFinal);
}

void MidnightStageManager::AfterGameObjectBlinked(int eventIndex) {
    if (eventIndex == firstEventIndex && introBlinkingManager && !stageEnded) {
        // A copy, so the callback shows this script whatever `curQA` holds by the time it runs.
        const QA first = MQAM->GetCurQA();
        EndBlinkIntro([this, first] { Show(first); }, nullptr);
    } else if (eventIndex == secondEventIndex && outroBlinkingManager) {
        EndBlinkOutro();
    }
}

void MidnightStageManager::AfterItemDropped(Item* item) {
    if (!item || !MQAM || isFinalScript || stageEnded)
        return;
    engine::Transform* parent = item->transform()->parent();
    const int answer = parent ? AnswerOfWorld(parent->gameObject()->name) : 0;
    const QA& current = MQAM->GetCurQA();
    // GetNextQA throws on an answer out of range, so it is filtered here: with two targets, a drop
    // into "World4" (answer 3) does nothing.
    if (answer == 0 || !current.nextScriptNum || answer > static_cast<int>(current.nextScriptNum->size()))
        return;
    // This overwrites `curQA`, which `current` refers to; from here on `current` and `next` are
    // the same script.
    const QA& next = MQAM->GetNextQA(answer);
    // Set before Show, so the flag is already right when the display reports its last line.
    isFinalScript = next.isFinal;
    Show(next);
}

void MidnightStageManager::AfterLastLineDisplayed(std::string) {
    if (isFinalScript)
        CloseStage(outroBlinkingManager, std::nullopt);
}

void MidnightStageManager::AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) {
    // Script numbers repeat from file to file, so the file name is tested as well.
    if (QAFileName != RELABELLING_QA_FILE || lineIndex != RELABEL_LINE_INDEX ||
        (scriptFile != "006" && scriptFile != "007"))
        return;
    LightGlitch();
    if (auto* asrc = FindOn<engine::AudioSource>("Blinking ASRC")) {
        asrc->clip = engine::Resources::Load<engine::AudioClip>(RELABEL_SOUND_PATH);
        asrc->Play();
    }
    SetText("Top Viewport Text", "1");
    SetText("Left Viewport Text", "2");
    SetText("Front Viewport Text", "3");
}

bool MidnightStageManager::ValidateQA() {
    // A missing or malformed file throws QAFileError here, before any verdict is logged.
    const MidnightQAManager mqam(QAFileName);
    bool valid = true;
    // GetFinalQA stands before `&& valid`, so a failed answer does not stop the others from being
    // searched and logged. A question with fewer than three targets makes the file not valid.
    for (int answer = 1; answer <= 3; ++answer)
        valid = GetFinalQA(mqam, mqam.GetCurQA(), answer, "") && valid;
    engine::Log(valid ? VALID_LOG : NOT_VALID_LOG);
    return valid;
}

bool MidnightStageManager::GetFinalQA(const MidnightQAManager& mqam, const QA& qa, int answer,
                                      std::string trace) {
    // Starting the path with `qa` itself makes a return to it count as a cycle.
    std::vector<std::string> path{qa.scriptNum};
    std::set<std::string> proven;
    return FollowToFinal(mqam, qa, answer, std::move(trace), path, proven);
}

bool MidnightStageManager::FollowToFinal(const MidnightQAManager& mqam, const QA& qa, int answer,
                                         std::string trace, std::vector<std::string>& path,
                                         std::set<std::string>& proven) {
    // `trace` is passed by value, so each branch extends its own copy: "13" is answer 1, then
    // answer 3.
    trace += std::to_string(answer);
    const QA* next = nullptr;
    try {
        next = &mqam.GetNextQA(qa, answer);
    } catch (const std::exception& e) {
        engine::Log(e.what());
        engine::Log("Answers: " + trace);
        return false;
    }
    if (next->isFinal || proven.contains(next->scriptNum))
        return true;
    // The search carries the scripts of its path: meeting one again is a conversation that never ends.
    if (std::find(path.begin(), path.end(), next->scriptNum) != path.end()) {
        engine::Log("QA file " + mqam.QAFilename + ": script " + next->scriptNum +
                    " comes again on its own path");
        engine::Log("Answers: " + trace);
        return false;
    }
    path.push_back(next->scriptNum);
    bool all = true;
    for (int a = 1; a <= 3; ++a) all = FollowToFinal(mqam, *next, a, trace, path, proven) && all;
    // Undone before returning, so two branches that meet at one script are not mistaken for a
    // cycle.
    path.pop_back();
    // Only success is remembered. A script that failed is searched again from another path and
    // logs that path's answers.
    if (all)
        proven.insert(next->scriptNum);
    return all;
}

}  // namespace game
