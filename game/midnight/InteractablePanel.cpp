/*
 * Moves a draggable word between hangers. Each drag step turns the pointer into a clamped world
 * point, looks for a hanger there and either snaps the word to it or lets it follow the finger.
 * The link is kept on both sides, lastHanger_ here and the panel in the hanger, so the two must
 * change together. Steps during the drag pass false to SetPanel; the drop passes true, which lets
 * the shelf check the answer.
 */
#include "game/midnight/InteractablePanel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Text.h"
#include "game/common/ReferenceScreen.h"
#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/MidnightManager.h"

namespace game {

namespace {

// Only hangers count under the finger: the dragged word's own collider, or any other, never does.
InteractableTextHanger* HangerAt(engine::Vector2 worldPoint) {
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(worldPoint)) {
        if (collider->gameObject()->tag != InteractableTextHanger::TAG)
            continue;
        if (auto* hanger = collider->GetComponent<InteractableTextHanger>())
            return hanger;
    }
    // The first tagged hanger in the order of the overlap result wins; null means the finger is
    // over none.
    return nullptr;
}

}  // namespace

void InteractablePanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("interactableText", interactableText);
    v("paddingX", paddingX);
    v("paddingY", paddingY);
    v.Method("DestroyPanel", [this] { DestroyPanel(); });
}

void InteractablePanel::Start() {
    midnightManager_ = MidnightManager::Find();
    mainCamera_ = &RequireOn<engine::Camera>(MIDNIGHT_CAMERA, *this);
    // Set after the camera has been found, because the drag handlers use it as soon as the word is
    // available.
    IsAvailable = true;
    const ScreenRatios screen = ScreenRatios::Current();
    // Turns the padding from reference units into pixels of this screen: 160 at a ratio of 0.5
    // becomes 80. It is scaled in place, so this must happen once.
    paddingX *= screen.sx;
    paddingY *= screen.sy;
}

void InteractablePanel::SetText(const std::string& text) {
    auto* label = interactableText ? interactableText->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label)
        throw std::runtime_error(DebugName() + ": interactableText needs a Text");
    label->SetText(text);
}

void InteractablePanel::PlayHangerSound(bool on) {
    if (!midnightManager_ || !midnightManager_->hangerASRC)
        return;
    midnightManager_->hangerASRC->PlayOneShot(on ? midnightManager_->hangerOnSound
                                                 : midnightManager_->hangerOffSound);
}

engine::Vector3 InteractablePanel::PointerWorld(const engine::PointerEventData& eventData) const {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // On a width of 1080 with padding 160, x stays within 160 to 920. The inner max is for screens
    // narrower than twice the padding: at 300 the upper limit would be 140, below the lower one,
    // which std::clamp does not allow, so x is held at 160.
    const float x = std::clamp(eventData.position.x, paddingX, std::max(paddingX, w - paddingX));
    const float y = std::clamp(eventData.position.y, paddingY, std::max(paddingY, h - paddingY));
    return mainCamera_->ScreenToWorldPoint({x, y, DRAG_DEPTH});
}

void InteractablePanel::PlaceAt(engine::Vector3 world) {
    engine::Transform* t = transform();
    t->SetPosition(world);
    // The world point lies at drag depth, so the local z is put back to 0 to keep the word in its
    // parent's plane.
    t->SetLocalPosition({t->localPosition().x, t->localPosition().y, 0.0f});
}

void InteractablePanel::SeatOn(InteractableTextHanger& hanger) {
    PlaceAt(hanger.transform()->position());
    lastHanger_ = &hanger;
}

void InteractablePanel::SetDraggedPosition(const engine::PointerEventData& eventData) {
    const engine::Vector3 world = PointerWorld(eventData);
    if (InteractableTextHanger* hanger = HangerAt({world.x, world.y})) {
        // A hanger holding another word is passed over: a seated word stays where it is, a loose
        // one follows the finger. Its own hanger changes nothing either, so the sound does not
        // repeat at each step.
        if (hanger != lastHanger_.get() && hanger->CheckPanelEmpty()) {
            // The old hanger is emptied before the new one is taken, so the word is not counted on
            // two.
            if (lastHanger_)
                lastHanger_->SetPanel(nullptr, false);
            SeatOn(*hanger);
            hanger->SetPanel(this, false);
            PlayHangerSound(true);
        }
    } else if (lastHanger_) {
        lastHanger_->SetPanel(nullptr, false);
        lastHanger_ = nullptr;
        PlayHangerSound(false);
    }
    if (!lastHanger_)
        PlaceAt(world);
}

void InteractablePanel::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!IsAvailable)
        return;
    // Saved before the first move, which may already take the word off its hanger; a swap needs
    // both values.
    grabHanger_ = lastHanger_;
    grabPosition_ = transform()->position();
    SetDraggedPosition(eventData);
}

void InteractablePanel::OnDrag(engine::PointerEventData& eventData) {
    if (IsAvailable)
        SetDraggedPosition(eventData);
}

void InteractablePanel::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsAvailable)
        return;
    const engine::Vector3 world = PointerWorld(eventData);
    InteractableTextHanger* under = HangerAt({world.x, world.y});
    if (under && under != lastHanger_.get() && !under->CheckPanelEmpty()) {
        TakeOccupiedHanger(*under);
        return;
    }
    // The word was seated during the drag; telling its hanger again with true marks the drop. A
    // word dropped over no hanger stays where it was let go.
    if (lastHanger_)
        lastHanger_->SetPanel(this, true);
}

// The other word takes the hanger this one still sat on, else the one it was picked up from when
// that is still free, else the place it was picked up at.
void InteractablePanel::TakeOccupiedHanger(InteractableTextHanger& target) {
    InteractablePanel* other = target.panel();
    // Say this word came from hanger 1 and is dropped on hanger 2. Dragged straight across, it
    // still has 1 as lastHanger_; after a gap between them that is null, and grabHanger_ gives 1
    // if it is still empty. The other word goes to 1 both ways.
    InteractableTextHanger* origin = lastHanger_.get();
    if (!origin && grabHanger_ && grabHanger_->CheckPanelEmpty())
        origin = grabHanger_.get();
    if (origin) {
        other->SeatOn(*origin);
        origin->SetPanel(other, false);
    } else {
        other->PlaceAt(grabPosition_);
        // Otherwise the other word would still believe it sits on the hanger it has just lost.
        other->lastHanger_ = nullptr;
    }
    SeatOn(target);
    PlayHangerSound(true);
    // Comes last because it can start the shelf's check, which must find both words in their new
    // places.
    target.SetPanel(this, true);
}

void InteractablePanel::DisablePanel() {
    // Stops further dragging during the two seconds left for the fade. The name passed to Invoke
    // has to match the one registered in Reflect.
    IsAvailable = false;
    if (interactableText)
        if (auto* anim = interactableText->GetComponent<engine::Animator>())
            anim->SetTrigger("Fade-out");
    Invoke("DestroyPanel", 2.0f);
}

void InteractablePanel::DestroyPanel() {
    engine::Destroy(gameObject());
}

}  // namespace game
