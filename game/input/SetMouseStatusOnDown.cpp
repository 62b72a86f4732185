/*
 * Looks up the touch controller once in Start, then forwards a press as an event in progress and a
 * release as a finished one. ScreenTouch only records them and acts in its own LateUpdate.
 */
#include "game/input/SetMouseStatusOnDown.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/input/ScreenTouch.h"

namespace game {

void SetMouseStatusOnDown::Start() {
    if (engine::GameObject* gm = engine::GameObject::Find(GAME_MANAGER))
        st_ = gm->GetComponent<ScreenTouch>();
}

void SetMouseStatusOnDown::OnPointerDown(engine::PointerEventData& eventData) {
    if (ScreenTouch* st = st_)
        st->OnMouseEvent(eventData.position, false);
}

void SetMouseStatusOnDown::OnPointerUp(engine::PointerEventData& eventData) {
    if (ScreenTouch* st = st_)
        st->OnMouseEvent(eventData.position, true);
}

}  // namespace game
