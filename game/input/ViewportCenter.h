#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"
#include "game/common/FrameRateRequests.h"
#include "game/input/TouchLock.h"

namespace game {

class ScreenTouch;
class Viewport;

// The draggable split point of the viewport square, on "Main Canvas". Dragging it moves the split
// (and the two border lines) within the square, keeping every quadrant at least
// VP_CENTER_MARGIN_PCT of the square's side; touch is locked for the length of the drag.
class ViewportCenter : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr float VP_CENTER_MARGIN_PCT = 0.2f;
    static constexpr const char* SOUND_SELECT_PATH = "Sounds\\Retro UI Sounds\\Error\\ui_error_2";

    float vpCenterMargin = 0.0f;  // pixels
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    engine::Ref<engine::RectTransform> horziontalBorder;
    engine::Ref<engine::RectTransform> verticalBorder;
    std::shared_ptr<engine::AudioClip> SOUND_SELECT;
    engine::Ref<engine::AudioSource> asrc;
    bool beingDragged = false;
    engine::Ref<ScreenTouch> st;
    engine::Ref<Viewport> vp;
    engine::Ref<engine::Camera> UICamera;
    float floatingPosZ = 0.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Moves the split by the pointer's travel: the grab offset is kept.
    void MoveHandle(engine::Vector2 pointer);

    TouchLock lock_;
    FrameRateRaise dragRate_;  // the drag of the split
    engine::Vector2 grabOffset_;
};

}  // namespace game
