#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/midnight/MidnightQAManager.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

class ScriptManager;

// A midnight question stage: the narration asks, the player answers by dropping an item into the
// top (1), left (2) or front (3) view, and the answer leads to the next script of the QA file until
// a final one has been shown; then the result is saved and the goal panel shows. An optional blink
// intro and outro frame the conversation.
class MidnightStageManager : public ScriptedStageManager {
public:
    // The question file whose scripts 006 and 007 relabel the views at their line 5.
    static inline const std::string RELABELLING_QA_FILE = "QA001";
    static constexpr int RELABEL_LINE_INDEX = 5;
    static inline const std::string RELABEL_SOUND_PATH = "Sounds\\Retro UI Sounds\\Accept\\ui_accept_1";
    static constexpr const char* VALID_LOG = "The QA file is valid.";
    static constexpr const char* NOT_VALID_LOG = "The QA file is NOT valid.";

    std::string QAFileName;
    engine::Ref<BlinkingManager> introBlinkingManager;
    engine::Ref<BlinkingManager> outroBlinkingManager;
    int firstEventIndex = 1;
    int secondEventIndex = 2;
    bool isFinalScript = false;
    std::unique_ptr<MidnightQAManager> MQAM;
    engine::Ref<ScriptManager> SM;

    void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    // The drop's world is the answer: "World2" 1, "World3" 2, "World4" 3; other drops, and answers
    // the question does not have, are ignored.
    void AfterItemDropped(Item* item) override;
    void AfterGameObjectBlinked(int eventIndex) override;

    // For authors: whether every path of answers from the first question ends in a final script,
    // logged as VALID_LOG or NOT_VALID_LOG.
    bool ValidateQA();
    // Whether answer `answer` from `qa` leads only to final scripts. `trace` is the path of answers
    // so far (their digits); a script met again on the same path is a cycle, and fails.
    static bool GetFinalQA(const MidnightQAManager& mqam, const QA& qa, int answer, std::string trace);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void Show(const QA& qa);
    // `path`: the scripts from the first question to `qa`; `proven`: scripts whose every answer is
    // known to end, so that a script reached by many paths is searched once.
    static bool FollowToFinal(const MidnightQAManager& mqam, const QA& qa, int answer, std::string trace,
                              std::vector<std::string>& path, std::set<std::string>& proven);
};

// The answer of a drop into the world object named `worldName`: its world number less one, or 0
// when the name is no goal world's.
int AnswerOfWorld(const std::string& worldName);

}  // namespace game
