#include "game/ui/SceneLoadButton.h"

#include "game/ui/SceneLoadingCanvas.h"

namespace game {

void SceneLoadButton::LoadScene() {
    SceneLoadingCanvas::LoadScene(sceneTitle);
}

void SceneLoadButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("sceneTitle", sceneTitle);
    v.Method("LoadScene", [this] { LoadScene(); });
}

}  // namespace game
