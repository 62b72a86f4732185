#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ScreenTouch;
class ScriptManager;

// The tutorial stages' hint lines: after each guide page is closed, the next line of the hint file
// becomes the stage's mission line through the script display.
class HintManager : public engine::Behaviour {
public:
    std::string hintFileName;
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<ScreenTouch> screenTouch;
    std::vector<std::string> hints;
    int curHintNum = 0;

    // Past the last line there is nothing more to show, and nothing happens.
    void ShowNextHint();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
