#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/stage/StageManager.h"

namespace game {

class ScriptManager;

// The in-game part of the ending stage: the last script plays over a locked stage; its event
// lines crack the screen (the first two lines of the block, one crack each, with a strong
// glitch) and its last line cracks it a third time and brightens the in-game camera, whose
// animation hands over to the ending. The stage has no goal to reach.
class Stage807Manager : public StageManager {
public:
    static constexpr float CRACK_GLITCH_INTENSITY = 3.0f;
    static constexpr float CRACK_GLITCH_TIME = 0.8f;

    std::string scriptFileName;
    engine::Ref<engine::GameObject> crack1;
    engine::Ref<engine::GameObject> crack2;
    engine::Ref<engine::GameObject> crack3;
    engine::Ref<engine::Animator> ingameCameraAnim;
    engine::Ref<ScriptManager> scriptManager;
    int eventCount = 0;

    void AfterSingleLineDisplayed(std::string scriptFile, int lineIndex) override;
    void AfterLastLineDisplayed(std::string scriptFile) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void Crack(engine::GameObject* crack);
};

}  // namespace game
