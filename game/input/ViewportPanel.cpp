/*
 * Forwards presses, drags and releases on the panel to ScreenTouch by screen position alone,
 * without the pointer id. The flag is true only for a release, so a press and a drag arrive alike.
 */
#include "game/input/ViewportPanel.h"

#include "game/common/SceneNames.h"
#include "game/input/SceneLookup.h"
#include "game/input/ScreenTouch.h"

namespace game {

void ViewportPanel::Start() {
    screenTouch = &RequireOn<ScreenTouch>(GAME_MANAGER, *this);
}

void ViewportPanel::OnPointerDown(engine::PointerEventData& eventData) {
    screenTouch->OnMouseEvent(eventData.position, false);
}

void ViewportPanel::OnDrag(engine::PointerEventData& eventData) {
    screenTouch->OnMouseEvent(eventData.position, false);
}

void ViewportPanel::OnPointerUp(engine::PointerEventData& eventData) {
    screenTouch->OnMouseEvent(eventData.position, true);
}

}  // namespace game
