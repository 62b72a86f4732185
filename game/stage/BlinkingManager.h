#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// One blink step of a stage's opening or closing: what blinks, when, how, and the number it
// reports when it ends.
struct BlinkingObject {
    engine::Ref<engine::GameObject> target;
    float delay = 0.0f;
    float activeTime = 0.1f;
    float inactiveTime = 0.1f;
    int eventIndex = 0;
    int count = 1;
    std::shared_ptr<engine::AudioClip> sound;
    bool glitch = false;

    void Reflect(engine::FieldVisitor& v);
};

// A list of blink steps set in the scene.
class BlinkingManager : public engine::Behaviour {
public:
    std::vector<BlinkingObject> blinkingObjectList;

    const std::vector<BlinkingObject>& GetBlinkingObjectList() const { return blinkingObjectList; }

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
