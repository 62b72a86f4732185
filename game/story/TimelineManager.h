#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class EndingManager;

// On a part of the ending with its timeline: while this object is active it hears its director
// stop and tells the ending which part ended. Once the cut-scenes have begun, showing the part
// plays its timeline.
class TimelineManager : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> director;
    int timelineIndex = 0;  // 1 first cut-scene, 2 credits, 3 second cut-scene
    engine::Ref<EndingManager> endingManager;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<engine::PlayableDirector*>::ListenerId listener_ = 0;
};

}  // namespace game
