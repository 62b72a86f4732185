#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// Forward declarations are enough here because the header only holds Refs to these two types; code
// that calls into them must include their own headers.
class MidnightEvent;
class MidnightManager;

// A phrase the player flings away: released, it flies on, pulled back to where the grab began by a
// spring and slowed by the air; past the screen edge by a margin it is wiped. The throw is the
// finger's speed in world units per second, measured over the last few pointer moves by their own
// times, so a flick throws alike at any event or frame rate, also when the finger runs on past the
// edge padding that holds the panel.
class WipeablePanel : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float paddingX = 100.0f;
    static constexpr float paddingY = 100.0f;
    static constexpr float margin = 300.0f;
    // The panel leaves the finger at this many times the finger's speed.
    static constexpr float throwingForce = 1.5f;
    static constexpr float airResistance = 0.96f;
    static constexpr float velThreshold = 0.001f;
    static constexpr float maxVolume = 0.8f;
    static constexpr int velArrSize = 3;
    // The rub's volume per world unit a second of speed: as loud as it was when the speed was
    // counted per pointer event at 60 events a second.
    static constexpr float RUB_VOLUME_PER_SPEED = 0.25f * 18.0f / 60.0f;
    static constexpr float DRAG_DEPTH = 15.0f;
    static constexpr float PROJECT_DEPTH = 5.0f;

    engine::Ref<engine::GameObject> wipeableText;
    engine::Ref<engine::AudioSource> ASRC;
    engine::Ref<engine::Animator> anim;
    engine::Ref<MidnightEvent> midnightEvent;
    float gravity = -4.9f;

    void Reflect(engine::FieldVisitor& v) override;

    void SetText(const std::string& text);
    void SetDraggedPosition(const engine::PointerEventData& eventData);
    void OnOutOfBounds();
    void DestoryIt();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Vector3 velocity() const { return lastVel_; }
    bool outOfBounds() const { return outOfBounds_; }
    bool isBeingDragged() const { return isBeingDragged_; }
    // Hands out a plain pointer converted from the Ref, so a caller should not keep it beyond the
    // life of the audio source.
    engine::AudioSource* wipedASRC() const { return wipedASRC_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void SetVolume(float target, float cap);
    // Moves the panel under the pointer, kept the padding inside the screen; returns the pointer's
    // own world point, which the throw follows past the padding too.
    engine::Vector3 MoveToPointer(const engine::PointerEventData& eventData);

    engine::Ref<engine::AudioSource> wipedASRC_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<MidnightManager> midnightManager_;
    bool isFirstTouch_ = true;
    engine::Vector3 lastPos_;
    double lastTime_ = 0.0;  // unscaled seconds of the last drag step
    engine::Vector3 lastVel_;
    engine::Vector3 center_;
    // Starts as true, so isBeingDragged() already reports a drag on a newly constructed panel,
    // before any pointer event has arrived.
    bool isBeingDragged_ = true;
    bool outOfBounds_ = false;
    std::array<engine::Vector3, velArrSize> velArr_{};
    int velArrIndex_ = 0;
};

}  // namespace game
