/*
 * Lets a panel be dragged by the pointer and thrown off the screen, with a rubbing sound that
 * follows its speed. Drag events place the panel and average the finger's recent velocities into
 * `lastVel_`; after release, FixedUpdate moves the panel by that velocity until it is more than
 * `margin` outside the screen. Then `outOfBounds_` is set, which ends dragging and movement for
 * good, while the manager, the event script and the fade-out animation are started on their parts.
 */
#include "game/midnight/WipeablePanel.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/ReferenceScreen.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/midnight/MidnightEvent.h"
#include "game/midnight/MidnightManager.h"

namespace game {

void WipeablePanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("wipeableText", wipeableText);
    v("ASRC", ASRC);
    v("anim", anim);
    v("gravity", gravity);
    // Registered under this exact string, spelling included, so anything that calls it by name
    // depends on it.
    v.Method("DestoryIt", [this] { DestoryIt(); });
}

void WipeablePanel::Start() {
    mainCamera_ = &RequireOn<engine::Camera>(MIDNIGHT_CAMERA, *this);
    midnightManager_ = MidnightManager::Find();
    if (engine::GameObject* wiped = engine::GameObject::Find("Wiped ASRC"))
        wipedASRC_ = wiped->GetComponent<engine::AudioSource>();
    // Stays off until OnOutOfBounds enables it for the fade-out.
    if (anim)
        anim->SetEnabled(false);
    const float area = static_cast<float>(engine::Screen::width) * static_cast<float>(engine::Screen::height);
    // Averaging the area ratio with 1 halves the effect of screen size: four times the reference
    // area gives (4 + 1) * 0.5 = 2.5. It scales the field in place, so running it twice would
    // scale twice.
    gravity *= (area / REFERENCE_SCREEN_AREA + 1.0f) * 0.5f;
    velArr_.fill({});
}

void WipeablePanel::SetText(const std::string& text) {
    auto* label = wipeableText ? wipeableText->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label)
        throw std::runtime_error(DebugName() + ": wipeableText needs a Text");
    label->SetText(text);
}

void WipeablePanel::OnBeginDrag(engine::PointerEventData& eventData) {
    if (outOfBounds_)
        return;
    // Taken before the panel jumps to the finger: FixedUpdate measures its acceleration from where
    // the panel stood when grabbed.
    center_ = transform()->position();
    isBeingDragged_ = true;
    if (isFirstTouch_)
        isFirstTouch_ = false;
    else if (midnightManager_)
        midnightManager_->wipingSuccess = false;  // a second grab spoils the clean wipe
    // The jump under the finger is no throw, and neither is the speed of an earlier grab.
    velArr_.fill({});
    velArrIndex_ = 0;
    lastVel_ = {};
    lastPos_ = MoveToPointer(eventData);
    lastTime_ = engine::Time::unscaledTime;
}

void WipeablePanel::OnDrag(engine::PointerEventData& eventData) {
    if (!outOfBounds_)
        SetDraggedPosition(eventData);
}

void WipeablePanel::OnEndDrag(engine::PointerEventData&) {
    // `lastVel_` is left as it is; it becomes the speed of the throw.
    isBeingDragged_ = false;
}

// The panel is held within the padding, but the returned point is the finger's own, unclamped, so
// throw speed is not lost while the panel is stopped at an edge.
engine::Vector3 WipeablePanel::MoveToPointer(const engine::PointerEventData& eventData) {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // std::clamp is undefined when its upper bound is below its lower one. With padding 60 and
    // width 100, w - paddingX is 40, and the inner max raises it to 60.
    const float x = std::clamp(eventData.position.x, paddingX, std::max(paddingX, w - paddingX));
    const float y = std::clamp(eventData.position.y, paddingY, std::max(paddingY, h - paddingY));
    transform()->SetPosition(mainCamera_->ScreenToWorldPoint({x, y, DRAG_DEPTH}));
    const engine::Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, 0.0f});
    return mainCamera_->ScreenToWorldPoint({eventData.position.x, eventData.position.y, DRAG_DEPTH});
}

void WipeablePanel::SetDraggedPosition(const engine::PointerEventData& eventData) {
    const engine::Vector3 finger = MoveToPointer(eventData);
    const double now = engine::Time::unscaledTime;
    const auto elapsed = static_cast<float>(now - lastTime_);
    // Moves of one frame share its time: the later one adds its way to the next sample.
    if (elapsed <= 0.0f)
        return;
    // Distance over time, scaled by the throwing force: 0.5 units in 0.02 seconds at force 1 is a
    // speed of 25.
    engine::Vector3 sample = (finger - lastPos_) * (throwingForce / elapsed);
    sample.z = 0.0f;
    // A ring buffer: once it is full, the newest sample replaces the oldest.
    velArr_[static_cast<size_t>(velArrIndex_)] = sample;
    velArrIndex_ = (velArrIndex_ + 1) % velArrSize;
    lastPos_ = finger;
    lastTime_ = now;

    engine::Vector3 sum;
    int moving = 0;
    for (const engine::Vector3& v : velArr_) {
        // Zero entries are slots not yet filled since the grab, or a still finger. Leaving them
        // out keeps a short drag from being slowed: samples of 4 and 6 average to 5 however large
        // the buffer is.
        if (v.x != 0.0f || v.y != 0.0f || v.z != 0.0f) {
            sum = sum + v;
            ++moving;
        }
    }
    lastVel_ = moving > 0 ? sum * (1.0f / static_cast<float>(moving)) : engine::Vector3{};
}

void WipeablePanel::SetVolume(float target, float cap) {
    if (!ASRC)
        return;
    // Closes half the gap on each call, so the sound fades instead of cutting: from 0 towards 0.8
    // it goes 0.4, 0.6, 0.7, as long as `cap` allows.
    ASRC->volume = std::clamp(ASRC->volume + (target - ASRC->volume) * 0.5f, 0.0f, cap);
}

void WipeablePanel::FixedUpdate() {
    if (outOfBounds_)
        return;
    // Below the threshold the panel rests where it is, held or not, and only the sound fades. A
    // slow throw therefore stops on the screen and can be grabbed again.
    if (lastVel_.magnitude() <= velThreshold) {
        SetVolume(0.0f, maxVolume);
        return;
    }
    // While held, the drag events place the panel, so this step sets only the volume, at a lower
    // cap than in flight.
    if (isBeingDragged_) {
        SetVolume(lastVel_.magnitude() * RUB_VOLUME_PER_SPEED, maxVolume * 0.8f);
        return;
    }
    const float dt = engine::Time::fixedDeltaTime;
    engine::Transform* t = transform();
    const engine::Vector3 pos = t->position();
    // The acceleration grows with the distance from the grab point: positive `gravity` drives the
    // panel away from it, negative pulls it back.
    lastVel_ = lastVel_ + (pos - center_) * gravity * dt;
    // Applied once per fixed step, so a factor below 1 slows the panel steadily.
    lastVel_ = lastVel_ * airResistance;
    t->SetPosition({pos.x + lastVel_.x * dt, pos.y + lastVel_.y * dt, 0.0f});
    // The world position was set with z 0, which need not be 0 within the parent, so the local
    // depth is reset as well.
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({local.x, local.y, 0.0f});
    SetVolume(lastVel_.magnitude() * RUB_VOLUME_PER_SPEED, maxVolume);

    const engine::Vector3 p = t->position();
    const engine::Vector3 screen = mainCamera_->WorldToScreenPoint({p.x, p.y, PROJECT_DEPTH});
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    if (screen.x < -margin || screen.x > w + margin || screen.y < -margin || screen.y > h + margin)
        OnOutOfBounds();
}

void WipeablePanel::OnOutOfBounds() {
    if (wipedASRC_) {
        // A pitch between 0.8 and 1.2 keeps repeated wipes from sounding alike.
        wipedASRC_->pitch = 1.0f + engine::Random::Range(-0.2f, 0.2f);
        wipedASRC_->Play();
    }
    // The manager hears of it as soon as the panel leaves the screen, although the object itself
    // exists until DestoryIt runs.
    if (midnightManager_)
        midnightManager_->OnZoomInTextDestroyed();
    outOfBounds_ = true;
    if (wipeableText)
        wipeableText->SetActive(false);
    if (anim) {
        anim->SetEnabled(true);
        anim->SetTrigger("Fade-out");
    }
    if (midnightEvent)
        midnightEvent->TriggerEvent(MidnightEventTrigger::WIPEABLE_WIPED, false);
}

void WipeablePanel::DestoryIt() {
    engine::Destroy(gameObject());
}

}  // namespace game
