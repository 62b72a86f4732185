/*
 * Hands the button's scene title to the loading cover and, when onBackKey is set, registers at
 * start as the scene's back key receiver.
 */
#include "game/ui/SceneLoadButton.h"

#include "game/ui/SceneLoadingCanvas.h"

namespace game {

void SceneLoadButton::LoadScene() {
    SceneLoadingCanvas::LoadScene(sceneTitle);
}

void SceneLoadButton::Start() {
    if (onBackKey)
        DialogStack::Get().SetScene(*this);
}

void SceneLoadButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("sceneTitle", sceneTitle);
    v("onBackKey", onBackKey);
    v.Method("LoadScene", [this] { LoadScene(); });
}

}  // namespace game
