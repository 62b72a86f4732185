/*
 * Checks whether a stage can be finished with the pieces on its shelf and reports it as one line
 * with a verdict. ValidateStageScene loads the scene on a running engine, checks for logged
 * exceptions and missing pictures, and then takes the puzzle from the live objects. ValidateStage
 * builds the same puzzle from goal text and a given shelf, with no engine and no picture check.
 * Both normally end in Solve, but a scene with a question manager goes to CheckQuestions.
 * Exceptions derived from std::exception become the report's line, with ok left false.
 */
#include "tools/validate/StageValidator.h"

#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/StagePuzzleOfScene.h"
#include "game/midnight/MidnightStageManager.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/ItemFile.h"
#include "game/solver/ItemLibrary.h"

namespace tools {

namespace {
// Must match how the engine begins the log line for a caught exception; lines that begin otherwise
// are not collected.
constexpr const char* EXCEPTION_LOG = "Exception in ";

// The first component of the grids that has no picture, as an error naming the file and the name.
void RequirePictures(std::span<const game::ItemComponentCoombination> grids, const std::string& path) {
    // Visits each point of each grid and stops at the first component without a picture, so one
    // run names one missing picture.
    for (const game::ItemComponentCoombination& grid : grids) {
        for (int x = 0; x < game::GRID_POINTS; ++x) {
            for (int y = 0; y < game::GRID_POINTS; ++y) {
                for (const game::ItemComponent& c : grid.ICBPArray(x, y).ICList) {
                    if (!c.ItemComponentImage)
                        throw std::runtime_error(path + ": component \"" + c.ItemComponentName + "\" at [" +
                                                 std::to_string(x) + ", " + std::to_string(y) +
                                                 "] has no picture \"Textures/IC/" + c.ItemComponentName +
                                                 "\"");
                }
            }
        }
    }
}

// Solves the puzzle and says so in one line.
StageReport Solve(const std::string& stage, const game::StagePuzzle& puzzle, game::ItemLibrary& items) {
    // ok starts out false, so the unsolvable branch has only the reason to fill in.
    StageReport report;
    report.solution = game::SolveStage(puzzle, items);
    // Adds up the pieces and not the kinds of item: offers with counts 2 and 1 give 3.
    const int offered = std::accumulate(puzzle.shelf.begin(), puzzle.shelf.end(), 0,
                                        [](int sum, const game::ShelfOffer& o) { return sum + o.count; });
    if (report.solution.solvable) {
        report.ok = true;
        report.line = stage + ": solvable with " + std::to_string(report.solution.placements.size()) +
                      " items (shelf offers " + std::to_string(offered) + ")";
    } else {
        report.line = stage + ": unsolvable: " + report.solution.reason;
    }
    return report;
}

// A question stage ends by its answers, not its goal: every path of its QA file must end, and the
// shelf must hold a piece for every answer of the longest.
StageReport CheckQuestions(const std::string& stage, game::MidnightStageManager& questions,
                           const std::vector<game::ShelfOffer>& shelf) {
    StageReport report;
    const int offered = std::accumulate(shelf.begin(), shelf.end(), 0,
                                        [](int sum, const game::ShelfOffer& o) { return sum + o.count; });
    // Has to come before the longest path is asked for, because answers that loop for ever have no
    // longest path.
    if (!questions.ValidateQA()) {
        report.line =
            stage + ": the QA file " + questions.QAFileName + " has a path of answers that never ends";
        return report;
    }
    const int longest = game::MidnightQAManager(questions.QAFileName).LongestAnswerPath();
    // With a longest path of 5 answers, a shelf of 5 passes and a shelf of 4 fails. The solution
    // stays empty, as no placements are worked out for a question stage.
    report.ok = offered >= longest;
    report.line = stage + ": " + questions.QAFileName + " answered in at most " + std::to_string(longest) +
                  " answers (shelf offers " + std::to_string(offered) + ")";
    if (!report.ok)
        report.line += ": the shelf runs out before the longest path ends";
    return report;
}

// Collects the exceptions the engine logs while it lives.
class ExceptionLog {
public:
    // The sink captures this, so the object must stay where it is while registered; hence the
    // deleted copies and the removal in the destructor. rfind with position 0 matches only at the
    // start of the line.
    ExceptionLog()
        : sink_(engine::AddLogSink([this](const std::string& line) {
              if (line.rfind(EXCEPTION_LOG, 0) == 0)
                  lines_.push_back(line);
          })) {}
    ~ExceptionLog() { engine::RemoveLogSink(sink_); }
    ExceptionLog(const ExceptionLog&) = delete;
    ExceptionLog& operator=(const ExceptionLog&) = delete;

    // Called by the owner once the frames have run, so an error is raised in the validator and not
    // inside the engine's logging. Only the first line is reported.
    void ThrowFirst() const {
        if (!lines_.empty())
            throw std::runtime_error("the scene logged an error: " + lines_.front());
    }

private:
    int sink_;
    std::vector<std::string> lines_;
};
}  // namespace

namespace {
// 3600 frames, which is a minute at 60 frames a second. It bounds the wait for a stage that never
// shows its Game Manager.
constexpr int MAX_OPENING_FRAMES = 60 * 60;  // a minute of frames
}  // namespace

StageReport ValidateStageScene(engine::Engine& engine, const std::string& stage, game::ItemLibrary& items) {
    try {
        game::StagePuzzle puzzle;
        {
            // Lives for this block alone: lines logged by the checks further down are not counted
            // against the stage, and the sink is gone before they begin.
            ExceptionLog exceptions;
            engine::SceneManager::LoadScene(stage);
            engine.Frame();  // Start: the shelf draws its pictures
            // A stage that opens on an e-mail shows itself after it: played on until it does.
            for (int frame = 0; frame < MAX_OPENING_FRAMES && !engine::GameObject::Find("Game Manager");
                 ++frame)
                engine.Frame();
            // Runs one more frame after the wait, so that a manager found by the last test has had
            // a frame before its parts are read.
            engine.Frame();
            exceptions.ThrowFirst();
        }
        const game::StageParts parts = game::FindStageParts();
        const std::string goalPath = "Stages/" + parts.goals->stageName;
        // Tested first so that a wrong stageName is reported by name, and not as a puzzle that
        // cannot be solved.
        if (engine::Resources::Resolve(goalPath).empty())
            throw std::runtime_error("the goal manager's stageName \"" + parts.goals->stageName +
                                     "\" names no goal file " + goalPath);
        RequirePictures(parts.goals->GoalICCArray, goalPath);
        puzzle = game::PuzzleOf(parts);
        for (const game::ShelfOffer& offer : puzzle.shelf) {
            auto file = game::ItemFile::Load(offer.item);
            RequirePictures(file->WithPictures(), file->path);
        }
        // Looked for on the object that carries the goal manager. When it is there the solver is
        // not run, since the goal grids do not end such a stage.
        if (auto* questions = parts.goals->gameObject()->GetComponent<game::MidnightStageManager>())
            return CheckQuestions(stage, *questions, puzzle.shelf);
        return Solve(stage, puzzle, items);
    } catch (const std::exception& e) {
        // Returning a report lets the caller go on to the next stage after one that fails to load.
        StageReport report;
        report.line = stage + ": " + e.what();
        return report;
    }
}

StageReport ValidateStage(const std::string& stage, const std::string& goalText, const std::string& goalPath,
                          const StageOffer& offer, game::ItemLibrary& items) {
    try {
        game::StagePuzzle puzzle;
        // Reading the goal text can throw; the handler below turns that into the stage's line, as
        // it does for a scene.
        puzzle.goals = game::ReadGoalGrids(goalText, goalPath);
        puzzle.enabled = offer.enabled;
        puzzle.shelf = offer.shelf;
        return Solve(stage, puzzle, items);
    } catch (const std::exception& e) {
        StageReport report;
        report.line = stage + ": " + e.what();
        return report;
    }
}

}  // namespace tools
