#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// A heartbeat that may outlive its scene: at most one plays; a second one created while the first
// is in use removes itself at once. It fades by itself after `fadeoutTime`.
class HeartbeatSound : public engine::Behaviour {
public:
    float fadeoutTime = 30.0f;
    bool dontDestroyOnLoad = true;

    void Reflect(engine::FieldVisitor& v) override;

    // The heartbeat in use, or null.
    static HeartbeatSound* Current() { return obj_.get(); }

    void FadeOut();
    void DestorySelf();
    void PlaySound();
    bool isDuplicate() const { return duplicate_; }

protected:
    void Awake() override;

private:
    static inline engine::Ref<HeartbeatSound> obj_;
    engine::Ref<engine::AudioSource> asrc_;
    bool duplicate_ = false;
};

}  // namespace game
