/*
 * Keeps one heartbeat in use through the static obj_, which the first Awake claims and later ones
 * yield to. FadeOut only sets an animator trigger; removing the object takes a separate
 * DestorySelf call.
 */
#include "game/story/HeartbeatSound.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void HeartbeatSound::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fadeoutTime", fadeoutTime);
    v("dontDestroyOnLoad", dontDestroyOnLoad);
    v.Method("FadeOut", [this] { FadeOut(); });
    v.Method("DestorySelf", [this] { DestorySelf(); });
    v.Method("PlaySound", [this] { PlaySound(); });
}

void HeartbeatSound::Awake() {
    if (obj_ && obj_.get() != this) {
        if (auto* source = GetComponent<engine::AudioSource>())
            source->mute = true;  // silent until the end of the frame takes it
        duplicate_ = true;
        engine::Destroy(gameObject());
        // Leaving here keeps the duplicate from scheduling a fade, and its asrc_ stays null, so
        // PlaySound does nothing on it.
        return;
    }
    obj_ = this;
    if (dontDestroyOnLoad)
        engine::DontDestroyOnLoad(gameObject());
    // A fadeoutTime of zero or less means no timed fade.
    if (fadeoutTime > 0.0f)
        Invoke("FadeOut", fadeoutTime);
    asrc_ = GetComponent<engine::AudioSource>();
}

void HeartbeatSound::FadeOut() {
    if (auto* anim = GetComponent<engine::Animator>())
        anim->SetTrigger("Fade-out");
}

void HeartbeatSound::DestorySelf() {
    engine::Destroy(gameObject());
}

void HeartbeatSound::PlaySound() {
    if (asrc_)
        asrc_->Play();
}

}  // namespace game
