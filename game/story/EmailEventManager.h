#pragma once

#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/PostProcessLayer.h"

namespace game {

class EmailContextText;

// An e-mail scene: the timeline on this object shows the e-mail being typed with the bloom turned
// down; when it ends the bloom returns, then the input mode, then the post-processing and the
// in-game objects, which take the e-mail's place.
class EmailEventManager : public engine::Behaviour {
public:
    static constexpr float EMAIL_BLOOM_INTENSITY = 0.05f;

    engine::Ref<engine::GameObject> emailCanvas;
    engine::Ref<EmailContextText> emailContextText;
    std::string emailContextFileName;
    float inputModeStartTime = 0.5f;
    float inGameStartTime = 2.0f;
    engine::Ref<engine::GameObject> inputMode;
    std::vector<engine::Ref<engine::GameObject>> inGameObjects;
    engine::Ref<engine::PostProcessLayer> postProcessLayer;
    engine::Ref<engine::BloomEffect> bloomOptimized;
    engine::Ref<engine::PlayableDirector> director;
    float bloomOriginalIntensity = 0.0f;

    void OnTimelineStopped(engine::PlayableDirector* stopped);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine BringInGame();
    engine::Event<engine::PlayableDirector*>::ListenerId listener_ = 0;
};

}  // namespace game
