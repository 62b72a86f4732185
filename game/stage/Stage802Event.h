#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Stage802Manager;

// The memories of stage 802's story: one of them shows with each line of its event block. Its
// animation hands the script's touch to the player and back (SetTouchEnabled).
class Stage802Event : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> memoryList;
    std::vector<engine::Ref<engine::Image>> scriptTouchImageList;
    std::vector<engine::Ref<engine::Text>> scriptTouchTextList;
    engine::Ref<engine::Animator> eventAnim;
    engine::Ref<Stage802Manager> manager;

    // Trigger "Memory On"; of memoryList only the object at `number` is active.
    void MemoryOn(int number);
    // 1: the script's images and texts take touches, the stage buttons are unlocked, and the
    // manager's images take touches; any other value the opposite.
    void SetTouchEnabled(int value);

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
