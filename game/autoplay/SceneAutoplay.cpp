/*
 * Finds out which kind of scene is loaded, plays it with a fresh player of that kind and returns
 * the next scene's title. The checks run in turn with the puzzle stage as the fallback, so a scene
 * of no other kind is tried as one. The shape library is loaded once and kept between calls.
 */
#include "game/autoplay/SceneAutoplay.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/autoplay/EndingAutoplay.h"
#include "game/autoplay/MidnightAutoplay.h"
#include "game/autoplay/QuestionAutoplay.h"
#include "game/autoplay/StageAutoplay.h"
#include "game/shapes/ShapeTable.h"
#include "game/stage/StageManager.h"

namespace game {

std::string SceneAutoplay::PlayToNext() {
    return Play(false);
}

std::string SceneAutoplay::PlayToHome() {
    return Play(true);
}

ItemLibrary& SceneAutoplay::Items() {
    if (!items_) {
        if (!std::filesystem::is_directory(shapes_))
            throw std::runtime_error("no shape definitions in " + shapes_.string() +
                                     ": the autoplay solves stages with the content's shape definitions");
        // A failed load leaves items_ empty, so the next call tries again.
        items_.emplace(LoadShapeTable(shapes_));
    }
    return *items_;
}

std::string SceneAutoplay::Play(bool home) {
    if (IsMidnightScene()) {
        const std::string next =
            MidnightAutoplay(engine_, Budget(MidnightAutoplay::DEFAULT_FRAME_BUDGET)).Play();
        engine::Log("Autoplay: next scene " + next + " started");
        return next;
    }
    if (IsQuestionStage()) {
        QuestionAutoplay question(engine_, Budget(QuestionAutoplay::DEFAULT_FRAME_BUDGET));
        question.Play();
        return question.LeaveForNextScene();
    }
    if (IsEndingScene()) {
        const std::string next =
            EndingAutoplay(engine_, Budget(EndingAutoplay::DEFAULT_FRAME_BUDGET)).Play(skip_);
        if (next != StageManager::MAIN_SCENE_NAME)
            throw std::runtime_error("the ending led to \"" + next + "\", not the main scene");
        return next;
    }
    // StageAutoplay takes the library by value, so this copies it and items_ stays whole for the
    // next stage.
    StageAutoplay stage(engine_, Items(), Budget(StageAutoplay::DEFAULT_FRAME_BUDGET));
    engine::Log("Autoplay: stage solved in " + std::to_string(stage.Play()) + " frames");
    // The home flag matters only here; the other kinds have one way out.
    return home ? stage.LeaveForHome() : stage.LeaveForNextScene();
}

}  // namespace game
