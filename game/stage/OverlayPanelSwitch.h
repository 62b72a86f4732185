#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ScreenTouch;
class UICameraManager;

// How every in-stage dialog opens and closes: the panel and its overlay (each only if not already
// in that state), the blur, and the stage's touch. Any of them may be absent.
void OpenOverlayPanel(engine::GameObject* panel, engine::GameObject* overlay, UICameraManager* UICM,
                      ScreenTouch* st);
void CloseOverlayPanel(engine::GameObject* panel, engine::GameObject* overlay, UICameraManager* UICM,
                       ScreenTouch* st);

}  // namespace game
