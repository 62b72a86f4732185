#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/stage/ScriptedStageManager.h"

namespace game {

class ScriptManager;

// Inside its story's event blocks, stage 702 switches to another colour theme, italic lines with
// no prompt, and a background sound; outside them the original theme comes back (the prompt stays
// off). The background clip plays once more after each script.
class Stage702Manager : public ScriptedStageManager {
public:
    std::string scriptFileName;
    engine::Ref<engine::AudioSource> backgroundASRC;
    std::shared_ptr<engine::AudioClip> backgroundClip;
    engine::Ref<engine::GameObject> originalColorManager;
    engine::Ref<engine::GameObject> eduColorManager;
    engine::Ref<ScriptManager> scriptManager;
    int eventIndex = 0;

    void AfterGoalAchieved() override;
    void AfterLastLineDisplayed(std::string scriptFile) override;
    void SetOnEvent(bool onEvent) override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
