/*
 * Tests question files from their text up to the stage played with them. A MidnightQAManager
 * parses the scripts into a dictionary and holds the current question; an answer, counted from 1,
 * picks the next script until a final one is reached. The early tests feed it small texts to check
 * parsing, errors, and the search for paths that do not end. The later ones open StageM02, where
 * dropping an item on a world gives the answer, and check the result that is saved. Open() must
 * run first in those, as it loads the scene they act on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/autoplay/QuestionAutoplay.h"
#include "game/midnight/MidnightQAManager.h"
#include "game/midnight/MidnightStageManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/records/StageInfo.h"
#include "game/registry/ComponentRegistry.h"
#include "game/stage/BlinkingManager.h"
#include "tests/stage/StageFlowFixture.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

// The last argument is the file name that error messages quote, which BrokenQAFile compares word
// for word.
MidnightQAManager Read(const std::string& text) {
    return MidnightQAManager("Test QA", text, "Scripts\\ENG\\Test QA");
}

// The first script is the first question; next numbers count by their first three characters.
TEST(QAFile, ReadsQuestionsAndFinalScriptsInFileOrder) {
    // The stray characters are deliberate. "012  " still leads to 012, since three characters
    // count, and "END\r" still closes script 011. A "\r" in a script's own line is kept, as
    // "Twelve\r" shows.
    const MidnightQAManager m = Read(
        "SCRIPT 001\nFirst line\nSecond line\nGOTO 010/011/012  \nSCRIPT 010\nTen\nEND\nSCRIPT "
        "011\nEleven\nEND\r\n"
        "SCRIPT 012\nTwelve\r\nEND");
    EXPECT_EQ(m.GetCurQA().scriptNum, "001");
    EXPECT_EQ(m.GetCurQA().script, (std::vector<std::string>{"First line", "Second line"}));
    EXPECT_FALSE(m.GetCurQA().isFinal);
    // This form takes the question to start from and leaves the current one alone; the form with
    // just an answer moves the current question on.
    const QA& twelve = m.GetNextQA(m.GetCurQA(), 3);
    EXPECT_EQ(twelve.scriptNum, "012");
    EXPECT_TRUE(twelve.isFinal);
    EXPECT_EQ(twelve.script, (std::vector<std::string>{"Twelve\r"}));
    EXPECT_EQ(m.QADict.size(), 4u);
}

// `why` becomes part of the test's name, so it must be unique and made of letters and digits.
// `error` starts with the expected line number, counted from 1.
struct BrokenFile {
    const char* why;
    const char* text;
    const char* error;  // the end of the message after the file's name
};

class BrokenQAFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenQAFile, IsRefusedNamingTheFileAndLine) {
    try {
        Read(GetParam().text);
        FAIL() << "read without an error";
    } catch (const QAFileError& e) {
        // Compares the whole message, so a change of wording in the parser has to be made in the
        // table too.
        EXPECT_EQ(std::string(e.what()),
                  std::string("QA file Scripts\\ENG\\Test QA, line ") + GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenQAFile,
    ::testing::Values(
        BrokenFile{"GotoWithNoScript", "Hello\nGOTO 002/003/004", "2: GOTO with no script open"},
        BrokenFile{"EndWithNoScript", "SCRIPT 001\nA\nEND\nEND", "4: END with no script open"},
        BrokenFile{"OpenAtTheEnd", "SCRIPT 001\nA\nEND\nSCRIPT 002\nB",
                   "4: script 002 is still open at the end of the file"},
        BrokenFile{"ShortScriptLine", "SCRIPT 01",
                   "1: expected SCRIPT and a three-digit number, such as \"SCRIPT 001\", not \"SCRIPT 01\""},
        BrokenFile{"NumberNotDigits", "SCRIPT 0x1\nEND",
                   "1: expected SCRIPT and a three-digit number, such as \"SCRIPT 001\", not \"SCRIPT 0x1\""},
        BrokenFile{"RepeatedNumber", "SCRIPT 001\nEND\nSCRIPT 001\nEND", "4: a second script 001"},
        BrokenFile{"ScriptInsideAScript", "SCRIPT 001\nA\nSCRIPT 002",
                   "3: SCRIPT while script 001 (line 1) is still open"},
        BrokenFile{"BadNextNumber", "SCRIPT 001\nGOTO 002/-1/004",
                   "2: expected script numbers such as \"GOTO 002/003/004\", not \"-1\""},
        BrokenFile{"NoScriptAtAll", "just a line", "1: the file has no script"}),
    [](const auto& p) { return std::string(p.param.why); });

// A failed step must not move the current question: after two refused answers it is still 001, and
// answer 1 then leads to 002. That one is final, so any further answer throws.
TEST(QAFile, AnswersItCannotFollowLeaveTheCurrentQuestion) {
    // Parsing accepts a GOTO with two answers and one that names a missing script; the error comes
    // when the answer is taken.
    MidnightQAManager m = Read("SCRIPT 001\nQ\nGOTO 002/404\nSCRIPT 002\nEND");
    EXPECT_THROW(m.GetNextQA(3), std::out_of_range) << "no third answer";
    EXPECT_THROW(m.GetNextQA(2), std::out_of_range) << "no script 404";
    EXPECT_EQ(m.GetCurQA().scriptNum, "001");
    EXPECT_EQ(m.GetNextQA(1).scriptNum, "002");
    EXPECT_THROW(m.GetNextQA(1), std::out_of_range) << "a final script has no answers";
}

// Validation for authors: every path of answers from the first question must end.
struct ValidationCase {
    const char* why;
    const char* text;
    bool valid;
    const char* trace;  // the answers logged for the first failing path, "" when valid
};

class QAValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(QAValidation, FollowsEveryAnswerAndLogsTheFirstFailingPath) {
    engine::testing::LogCapture log;
    const MidnightQAManager m = Read(GetParam().text);
    bool valid = true;
    // The call stands before `&& valid`, so all three answers are searched even after one has
    // failed.
    for (int answer = 1; answer <= 3; ++answer)
        valid = MidnightStageManager::GetFinalQA(m, m.GetCurQA(), answer, "") && valid;
    EXPECT_EQ(valid, GetParam().valid);
    if (!GetParam().valid)
        EXPECT_TRUE(log.Contains(std::string("Answers: ") + GetParam().trace));
}

// The trace is the row of answers taken. In MissingScript answer 1 leads to 002, whose answer 2
// names the absent 009, which gives "12". TwoAnswersOnly fails at once on a third answer, giving
// "3". TwoLevels reaches 003 by several paths and is still valid: meeting a script again is a
// fault just when it lies on the same path.
INSTANTIATE_TEST_SUITE_P(
    Files, QAValidation,
    ::testing::Values(
        ValidationCase{"TwoLevels",
                       "SCRIPT 001\nGOTO 002/003/003\nSCRIPT 002\nGOTO 003/003/003\nSCRIPT 003\nEND", true,
                       ""},
        ValidationCase{"TwoAnswersOnly", "SCRIPT 001\nGOTO 002/002\nSCRIPT 002\nEND", false, "3"},
        ValidationCase{"MissingScript",
                       "SCRIPT 001\nGOTO 002/002/002\nSCRIPT 002\nGOTO 003/009/003\nSCRIPT 003\nEND", false,
                       "12"},
        ValidationCase{"FirstScriptFinal", "SCRIPT 001\nEND", false, "1"},
        // A cycle: answer 1 of 002 goes back to 001; the search stops there instead of running on.
        ValidationCase{"Cycle", "SCRIPT 001\nGOTO 002/003/003\nSCRIPT 002\nGOTO 001/003/003\nSCRIPT 003\nEND",
                       false, "11"}),
    [](const auto& p) { return std::string(p.param.why); });

TEST(QAFile, TheLongestAnswerPathCountsTheAnswersToAFinalScript) {
    // Answer 1 and then any answer of 002 makes two steps to 003, while answers 2 and 3 get there
    // in one; the longer count is returned.
    EXPECT_EQ(Read("SCRIPT 001\nGOTO 002/003/003\nSCRIPT 002\nGOTO 003/003/003\nSCRIPT 003\nEND")
                  .LongestAnswerPath(),
              2);
    // A script that leads back to itself has no longest path, so this must throw instead of
    // recursing without end.
    EXPECT_THROW(Read("SCRIPT 001\nGOTO 001/001/001").LongestAnswerPath(), QAFileError);
}

TEST(QAFile, DropsAnswerByTheirWorld) {
    // The answer is the world's number less one. World1 and names that are no world give 0, which
    // stands for no answer because answers count from 1.
    EXPECT_EQ(AnswerOfWorld("World2"), 1);
    EXPECT_EQ(AnswerOfWorld("World3"), 2);
    EXPECT_EQ(AnswerOfWorld("World4"), 3);
    EXPECT_EQ(AnswerOfWorld("World1"), 0);
    EXPECT_EQ(AnswerOfWorld("Item Floating Canvas"), 0);
}

// Every path of answers of the shipped question file, from a fresh stage each.
std::vector<std::vector<int>> AnswerPaths(const MidnightQAManager& m, const QA& from, std::vector<int> so) {
    // A final script ends the recursion with the answers collected so far. For 001 leading to
    // 002/003/003 and 002 to 003/003/003, with 003 final, the result is {1,1}, {1,2}, {1,3}, {2},
    // {3}. The file must have no cycle, or this would not return.
    if (from.isFinal)
        return {so};
    std::vector<std::vector<int>> paths;
    for (int answer = 1; answer <= static_cast<int>(from.nextScriptNum->size()); ++answer) {
        // Copies the prefix for each answer, so that sibling paths do not pick up one another's
        // answers.
        std::vector<int> next = so;
        next.push_back(answer);
        for (auto& p : AnswerPaths(m, m.GetNextQA(from, answer), next)) paths.push_back(p);
    }
    return paths;
}

class QuestionStage : public StageFlowTest {
protected:
    // Puts signed-in scripted services and the game's types in place before loading the scene, so
    // that its components find both when they start. The reference returned belongs to the scene
    // just loaded.
    MidnightStageManager& Open() {
        services = std::make_shared<ScriptedGameServices>();
        services->SetSignedIn(true);
        GPGSManager::UseServices(services);
        RegisterGameTypes();
        h.LoadScene("StageM02");
        return *h.Require("Game Manager").GetComponent<MidnightStageManager>();
    }
};

TEST_F(QuestionStage, EveryAnswerPathOfItsFileEndsSavedWithTheGoalPanel) {
    const MidnightQAManager file("QA001");
    const auto paths = AnswerPaths(file, file.GetCurQA(), {});
    // A file whose first script were final would give a single empty path and test next to
    // nothing.
    ASSERT_GE(paths.size(), 3u);
    for (const std::vector<int>& answers : paths) {
        SCOPED_TRACE("answers " + ::testing::PrintToString(answers));
        Open();
        // The expected scripts are worked out from the file alone, beginning with the first
        // question, and then compared with those the played stage went through.
        std::vector<std::string> expected{file.GetCurQA().scriptNum};
        const QA* qa = &file.GetCurQA();
        for (int a : answers) {
            qa = &file.GetNextQA(*qa, a);
            expected.push_back(qa->scriptNum);
        }
        QuestionAutoplay autoplay(*h.engine, QuestionAutoplay::DEFAULT_FRAME_BUDGET, answers);
        EXPECT_EQ(autoplay.Play(), expected);
        const bool relabelled = std::find(expected.begin(), expected.end(), "006") != expected.end() ||
                                std::find(expected.begin(), expected.end(), "007") != expected.end();
        // The goal panel waits for the final script to be read, so the script panel is tapped away
        // whenever it is up. After 600 frames the loop gives up and the assertion below reports
        // it.
        for (int i = 0; i < 600 && !Active("Goal Panel"); ++i) {
            if (Active("Script Overlay Panel"))
                TapScriptPanel();
            h.Step();
        }
        ASSERT_TRUE(Active("Goal Panel"));
        // Compares two truth values: the text must be "3" on paths through script 006 or 007, and
        // must not be "3" on the others.
        EXPECT_EQ(TextOf("Front Viewport Text").text() == "3", relabelled);
        const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(*records.front().GetStageName(), "StageM02");
        EXPECT_TRUE(records.front().GetIsCleared());
        // Each answer uses up one item, so a path of two answers is saved with 2.
        EXPECT_EQ(records.front().GetUsedItemNum(), static_cast<int>(answers.size()));
        // Clears the saved records, so that the next path cannot pass on the result of this one.
        engine::Prefs::DeleteAll();
    }
}

// A question raises the frame rate while it types, as a hint does: the lines come ready-made, and
// the script display lowers it at their last line.
TEST_F(QuestionStage, EachQuestionTypesAtTheRaisedFrameRate) {
    Open();
    h.Step(2);
    OptimizationManager& rate = *OptimizationManager::GetInstance(false);
    EXPECT_EQ(rate.curFramerateMode, FramerateMode::BALANCED);
    const int atRest = 0;
    // The rate must be back at rest once the typing is over, so the loop runs on until the last
    // line is out.
    ReadScript();
    while (script().isDisplayingLine) h.Step();
    EXPECT_EQ(rate.AnimCount, atRest) << "the first question lowered what it raised";
    // A drop in World2 is answer 1, which brings up the second question. The raise and its release
    // must balance again there, or the count would creep up with every question.
    DragFromSlot(0, InWorld(2, {5.5f, 5.5f}));
    h.Step();
    EXPECT_EQ(rate.curFramerateMode, FramerateMode::BALANCED) << "the second question types raised";
    ReadScript();
    while (script().isDisplayingLine) h.Step();
    EXPECT_EQ(rate.AnimCount, atRest);
}

// With an outro the result waits for the outro's last blink, not the final script.
TEST_F(QuestionStage, WithAnOutroTheResultIsSavedWhenItsBlinkEnds) {
    MidnightStageManager& stage = Open();
    auto* outro = h.Require("Game Manager").AddComponent<BlinkingManager>();
    BlinkingObject blink;
    blink.target = &h.Require("Item Shelf");
    blink.delay = 0.5f;
    blink.count = 2;
    // Ties the blink to the stage's second event, the one the result waits for in this test.
    blink.eventIndex = stage.secondEventIndex;
    outro->blinkingObjectList.push_back(blink);
    // Set after the scene has loaded but before any question is answered, so the stage has its
    // outro when the final script ends.
    stage.outroBlinkingManager = outro;
    QuestionAutoplay autoplay(*h.engine, QuestionAutoplay::DEFAULT_FRAME_BUDGET, {1, 1});
    autoplay.Play();
    // Both conditions are needed: the panel can still be up after the last line has finished
    // typing, and it takes another tap to close.
    while (script().isDisplayingLine || Active("Script Overlay Panel")) {
        TapScriptPanel();
        h.Step();
    }
    h.Step();
    // The game already counts as over while the outro blinks, yet nothing is saved; the same log
    // line then appears exactly once after the blinking.
    EXPECT_TRUE(touch().isGameOver);
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 0u) << "not before the outro";
    StepSeconds(1.5f);
    EXPECT_EQ(h.log.Count("Local stage info updated: "), 1u);
}

}  // namespace
}  // namespace game::testing
