#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/midnight/MidnightEvent.h"

namespace game {

class HeartbeatSound;

// Day 3: a panel shows with the first word and fades when the first group is accepted.
class StageM03Event : public MidnightEvent {
public:
    engine::Ref<engine::GameObject> panel;
    void Reflect(engine::FieldVisitor& v) override;
    void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) override;
};

// The rage of the mist and the camera, with the heartbeat: day 4 at the sixth phrase, day 8 at the
// fifth panel notice; day 8 calms again at the sixteenth.
class MidnightRage : public MidnightEvent {
public:
    engine::Color mistRageColor = engine::Color::white();
    engine::Ref<engine::ParticleSystem> mist;
    engine::Ref<engine::GameObject> heartbeat;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Rage();
    engine::Ref<engine::Animator> midnightCameraAnim_;
};

class StageM04Event : public MidnightRage {
public:
    static constexpr int RAGE_AT = 5;  // phrases seen before the one that brings the rage
    void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) override;
};

class StageM08Event : public MidnightRage {
public:
    static constexpr int RAGE_AT = 4;
    static constexpr int CALM_AT = 15;
    void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) override;

protected:
    void Start() override;

private:
    engine::Color mistOriginalColor_ = engine::Color::white();
};

// Day 5: an accepted "[TRIGGER]" group glitches the camera and cuts to a memory.
class StageM05Event : public MidnightEvent {
public:
    engine::Ref<engine::GameObject> memory;
    engine::Ref<engine::Camera> mainCam;
    void Reflect(engine::FieldVisitor& v) override;
    void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) override;
    void CameraEvent();
};

// On the memory sequence: its animation's end switches back to the main camera.
class StageM05Memory : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::GameObject> memory;
    void Reflect(engine::FieldVisitor& v) override;
    void SwitchCamera();
    void GlitchOffMainCamera();
};

// Day 6: a panel shows with the fourth wipeable phrase; the first wipe fades it, once.
class StageM06Event : public MidnightEvent {
public:
    static constexpr int SHOW_AT = 3;
    engine::Ref<engine::GameObject> panel;
    bool isClosed = false;
    void Reflect(engine::FieldVisitor& v) override;
    void TriggerEvent(MidnightEventTrigger trigger, bool isTrigger) override;
};

// A trailer's language choice before its midnight scene plays.
class Trailer06MidnightManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> midnightParent;
    engine::Ref<engine::GameObject> uiParent;
    void Reflect(engine::FieldVisitor& v) override;
    void SelectLanguage(int lang);
};

}  // namespace game
