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
// it when the finger is over no hanger.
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

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void PlayHangerSound(bool on);

    engine::Ref<MidnightManager> midnightManager_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<InteractableTextHanger> lastHanger_;
};

}  // namespace game
