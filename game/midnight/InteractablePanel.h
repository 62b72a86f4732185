#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class InteractableTextHanger;
class MidnightManager;

// A word of a group: dragged by the finger, it snaps onto an empty hanger it passes over and leaves
// it when the finger is over no hanger. Dropped on a hanger that holds another word, it takes that
// hanger and the other word goes where this one came from: no hanger ever holds two words.
class InteractablePanel : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float DRAG_DEPTH = 20.0f;  // world units in front of the camera

    engine::Ref<engine::GameObject> interactableText;
    int Index = 0;
    bool IsAvailable = false;
    float paddingX = 160.0f;
    float paddingY = 160.0f;

    void Reflect(engine::FieldVisitor& v) override;

    void SetText(const std::string& text);
    void SetDraggedPosition(const engine::PointerEventData& eventData);
    void DisablePanel();
    void DestroyPanel();
    InteractableTextHanger* lastHanger() const { return lastHanger_; }
    // Puts the word on `hanger` (its place and its lastHanger) without telling the hanger.
    void SeatOn(InteractableTextHanger& hanger);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void PlayHangerSound(bool on);
    // The world point under the pointer, kept the padding inside the screen.
    engine::Vector3 PointerWorld(const engine::PointerEventData& eventData) const;
    void PlaceAt(engine::Vector3 world);
    void TakeOccupiedHanger(InteractableTextHanger& target);

    engine::Ref<MidnightManager> midnightManager_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<InteractableTextHanger> lastHanger_;
    engine::Ref<InteractableTextHanger> grabHanger_;  // where the current drag picked the word up
    engine::Vector3 grabPosition_;
};

}  // namespace game
