/*
 * Starts a scene change from a button click or, if enabled, from the back key.
 */
#include "game/ui/SceneLoadButton.h"

#include "engine/input/Input.h"
#include "game/ui/SceneLoadingCanvas.h"

namespace game {

void SceneLoadButton::LoadScene() {
    SceneLoadingCanvas::LoadScene(sceneTitle);
}

void SceneLoadButton::Update() {
    if (onBackKey && engine::Input::GetKeyUp(engine::KeyCode::ESCAPE))
        LoadScene();
}

void SceneLoadButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("sceneTitle", sceneTitle);
    v("onBackKey", onBackKey);
    // Registered by name so that the button's click can reach it.
    v.Method("LoadScene", [this] { LoadScene(); });
}

}  // namespace game
