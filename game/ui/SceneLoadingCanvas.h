#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/common/SceneChange.h"
#include "game/presentation/ColorManager.h"
#include "game/ui/SceneLoadingCanvasState.h"

namespace game {

// The one way scenes change: starts an asynchronous load, fades a full-screen cover in over the
// old scene, fills a progress bar in the target's colour theme and fades the cover out once the
// new scene is up. Made from "prefabs/Scene Loading Canvas" on first use and kept for the run.
class SceneLoadingCanvas : public engine::Behaviour {
public:
    static inline engine::Ref<SceneLoadingCanvas> instance;
    // The start of the log line of a refused load; the title or build index follows.
    static constexpr const char* LOAD_REFUSED = "Load Scene refused: no scene ";

    std::shared_ptr<engine::AsyncOperation> curOperation;
    float fadingSpeed = 3.0f;  // alpha per second fading in; fading out runs twice as fast
    engine::Ref<engine::RectTransform> progressBarRect;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> barBackground;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<ColorManager> green;
    engine::Ref<ColorManager> yellow;
    engine::Ref<ColorManager> blue;
    engine::Ref<ColorManager> pink;
    engine::Ref<ColorManager> RQGrey;
    engine::Color midnightColor = engine::Color::white();
    engine::Color backgroundColor;
    engine::Color barBackgroundColor;
    engine::Color progressBarColor;
    SceneLoadingCanvasState state = SceneLoadingCanvasState::FADE_IN;
    float alpha = 0.0f;

    static SceneLoadingCanvas* Instance();

    // Loads the scene of that title, or of that build index, under the cover. A title or index
    // that names no scene of the content is refused with a log line and leaves the cover alone,
    // so that it never stays up over a scene whose buttons are already locked.
    static void LoadScene(const std::string& sceneTitle);
    static void LoadScene(int sceneIndex);
    // The same loads as the floors below reach them.
    static SceneChange& Service();

    // A null operation keeps the pending one.
    void SetState(SceneLoadingCanvasState newState, std::shared_ptr<engine::AsyncOperation> operation);
    void SetColor(const std::string& sceneTitle);
    void UpdateAlpha();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    // False, with a log line, when the content has no scene of that title.
    static bool SceneExists(const std::string& sceneTitle);
    void SetBarProgress(float progress);
};

}  // namespace game
