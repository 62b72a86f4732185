/*
 * Runs a loop of scripts and answers: read until the stage is playable, note the script number,
 * drag one shelf piece into the answer's world, and check that the number has changed. The stage's
 * isFinalScript flag ends the loop. Play comes before LeaveForNextScene, which goes on with the
 * same finger and its frame budget.
 */
#include "game/autoplay/QuestionAutoplay.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/autoplay/StagePoints.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/ScreenTouch.h"
#include "game/midnight/MidnightStageManager.h"
#include "game/shelf/ItemOnShelf.h"
#include "game/shelf/ItemShelf.h"

namespace game {

namespace {
// Drags in this many pointer moves, as a finger does.
constexpr int DRAG_STEPS = 8;

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

MidnightStageManager* QuestionStage() {
    return FindOn<MidnightStageManager>(GAME_MANAGER);
}
}  // namespace

bool IsQuestionStage() {
    return QuestionStage() != nullptr;
}

std::vector<std::string> QuestionAutoplay::Play() {
    finger_.Step(2);  // the scene loads and starts
    MidnightStageManager* stage = QuestionStage();
    if (!stage || !stage->MQAM)
        throw std::runtime_error("not a question stage: no MidnightStageManager on \"Game Manager\"");
    ScreenTouch& touch = RequireOn<ScreenTouch>(GAME_MANAGER, "the question autoplay");
    std::vector<std::string> shown;
    size_t asked = 0;
    while (!stage->isFinalScript) {
        ReadUntilPlayable(finger_, touch);
        shown.push_back(stage->MQAM->GetCurQA().scriptNum);
        const int answer = asked < answers_.size() ? answers_[asked] : 1;
        ++asked;
        Answer(answer);
        // The number stored before the drag is compared with the current one, so an answer that
        // leaves the same script up stops the run instead of being repeated.
        if (stage->MQAM->GetCurQA().scriptNum == shown.back())
            throw std::runtime_error("the answer " + std::to_string(answer) + " to script " + shown.back() +
                                     " led nowhere");
    }
    // The loop records a script before answering it, so the final one, which gets no answer, is
    // added here.
    shown.push_back(stage->MQAM->GetCurQA().scriptNum);
    Say("answered " + std::to_string(asked) + " questions");
    return shown;
}

void QuestionAutoplay::Answer(int answer) {
    ItemShelf* shelf = FindOn<ItemShelf>(ITEM_SHELF);
    if (!shelf)
        throw std::runtime_error("the question stage has no \"Item Shelf\"");
    for (const auto& slot : shelf->itemOnShelfList) {
        if (!slot || slot->itemCount <= 0)
            continue;
        // Answers count from 1 but their views start at world 2: answer 3 goes into world 4.
        const int world = answer + 1;
        Say("answer " + std::to_string(answer) + ": a piece into world " + std::to_string(world));
        const engine::Vector2 from = ScreenPointOfRectCentre(*slot->transform());
        finger_.Drag(from, from, ScreenPointInWorld(world, {0.5f, 0.5f}), DRAG_STEPS);
        return;
    }
    throw std::runtime_error("the shelf has no piece left to answer with");
}

std::string QuestionAutoplay::LeaveForNextScene() {
    return PressNextWhenShown(finger_);
}

}  // namespace game
