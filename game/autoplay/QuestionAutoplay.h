#pragma once

#include <string>
#include <vector>

#include "game/autoplay/AutoplayFinger.h"

namespace engine {
class Engine;
}

namespace game {

// Plays a midnight question stage as a player would: reads each script tap by tap, answers each
// question by dragging a piece from the shelf into the view of the answer (top 1, left 2, front 3),
// and leaves by the goal panel once a final script has been shown. Every action is logged as an
// "Autoplay: " line.
class QuestionAutoplay {
public:
    static constexpr int DEFAULT_FRAME_BUDGET = 6000;

    // `answers` are given in turn, one a question; past their end every answer is 1.
    QuestionAutoplay(engine::Engine& engine, int frameBudget, std::vector<int> answers = {})
        : finger_(engine, frameBudget), answers_(std::move(answers)) {}

    // Returns the numbers of the scripts shown, in order, once the final one is on screen; throws
    // std::runtime_error when a drop gives no answer or the shelf runs out.
    std::vector<std::string> Play();
    // Presses the goal panel's next button and steps to the next scene's first frame; returns its title.
    std::string LeaveForNextScene();

private:
    void Answer(int answer);

    AutoplayFinger finger_;
    std::vector<int> answers_;
};

// Whether the loaded scene is a question stage.
bool IsQuestionStage();

}  // namespace game
