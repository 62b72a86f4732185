/*
 * Runs a scene change as a small state machine on one shared cover. LoadScene checks the title,
 * picks the bar colour, starts the load and sets FADE_IN; Update then moves alpha and copies the
 * load's progress to the bar. The end of the load, not the end of the fade-in, starts FADE_OUT,
 * which finishes by deactivating the object until the next load.
 */
#include "game/ui/SceneLoadingCanvas.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/Prefab.h"
#include "game/common/SceneTheme.h"

namespace game {

using engine::Color;

namespace {
Color Faded(Color c, float alpha) {
    c.a = alpha;
    return c;
}
}  // namespace

SceneChange& SceneLoadingCanvas::Service() {
    struct Loads final : SceneChange {
        void LoadScene(const std::string& sceneTitle) override { SceneLoadingCanvas::LoadScene(sceneTitle); }
        void LoadScene(int sceneIndex) override { SceneLoadingCanvas::LoadScene(sceneIndex); }
    };
    // The adapter has no state, and being a local static it keeps the returned reference valid for
    // the rest of the run.
    static Loads loads;
    return loads;
}

SceneLoadingCanvas* SceneLoadingCanvas::Instance() {
    if (!instance) {
        auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/Scene Loading Canvas");
        if (!prefab)
            throw std::runtime_error(
                "The loading cover template prefabs/Scene Loading Canvas is not in the content");
        engine::GameObject* go = engine::Instantiate(*prefab);
        go->name = "Scene Loading Canvas";
        auto* canvas = go->GetComponent<SceneLoadingCanvas>();
        if (!canvas)
            throw std::runtime_error("prefabs/Scene Loading Canvas has no SceneLoadingCanvas component");
        instance = canvas;
        engine::DontDestroyOnLoad(go);
    }
    return instance;
}

bool SceneLoadingCanvas::SceneExists(const std::string& sceneTitle) {
    bool found = false;
    try {
        // An empty result and a ResourceError both count as not found, so a bad title reaches the
        // caller as a plain false.
        found = !sceneTitle.empty() && !engine::Resources::Resolve("Scenes/" + sceneTitle).empty();
    } catch (const engine::ResourceError&) {
        found = false;  // a title that would leave the content's scene folder
    }
    if (!found)
        engine::Log(std::string(LOAD_REFUSED) + "\"" + sceneTitle + "\" in the content");
    return found;
}

void SceneLoadingCanvas::LoadScene(const std::string& sceneTitle) {
    // Checked before Instance, so a refused title neither creates the cover nor changes its
    // colour.
    if (!SceneExists(sceneTitle))
        return;
    SceneLoadingCanvas* canvas = Instance();
    canvas->SetColor(sceneTitle);
    canvas->SetState(SceneLoadingCanvasState::FADE_IN, engine::SceneManager::LoadSceneAsync(sceneTitle));
}

void SceneLoadingCanvas::LoadScene(int sceneIndex) {
    const auto& scenes = engine::BuildSettings::scenes();
    // Tested before indexing: with 5 scenes, 0 to 4 pass while -1 and 5 are refused. The title
    // found is then checked against the content as well.
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(scenes.size())) {
        engine::Log(std::string(LOAD_REFUSED) + "at build index " + std::to_string(sceneIndex));
        return;
    }
    const std::string& title = scenes[static_cast<size_t>(sceneIndex)];
    if (!SceneExists(title))
        return;
    SceneLoadingCanvas* canvas = Instance();
    canvas->SetColor(title);
    canvas->SetState(SceneLoadingCanvasState::FADE_IN, engine::SceneManager::LoadSceneAsync(sceneIndex));
}

void SceneLoadingCanvas::SetState(SceneLoadingCanvasState newState,
                                  std::shared_ptr<engine::AsyncOperation> operation) {
    // The end of a fade-out deactivates the object, so a new fade-in has to switch it back on.
    if (newState == SceneLoadingCanvasState::FADE_IN && !gameObject()->activeSelf())
        gameObject()->SetActive(true);
    state = newState;
    if (operation)
        curOperation = std::move(operation);
}

void SceneLoadingCanvas::SetColor(const std::string& sceneTitle) {
    engine::Log("Load Scene (Set Color): " + sceneTitle);
    ColorManager* theme = nullptr;
    // MIDNIGHT uses a colour held here, the other themes their manager's mainColor. A manager that
    // is not set leaves the bar in its previous colour.
    switch (ThemeOfScene(sceneTitle)) {
        case SceneTheme::MIDNIGHT:
            progressBarColor = midnightColor;
            return;
        case SceneTheme::GREEN:
            theme = green;
            break;
        case SceneTheme::YELLOW:
            theme = yellow;
            break;
        case SceneTheme::BLUE:
            theme = blue;
            break;
        case SceneTheme::PINK:
            theme = pink;
            break;
        case SceneTheme::RQ_GREY:
            theme = RQGrey;
            break;
    }
    if (theme)
        progressBarColor = theme->mainColor;
}

void SceneLoadingCanvas::UpdateAlpha() {
    background->SetColor(Faded(backgroundColor, alpha));
    barBackground->SetColor(Faded(barBackgroundColor, alpha));
    progressBar->SetColor(Faded(progressBarColor, alpha));
}

void SceneLoadingCanvas::SetBarProgress(float progress) {
    progressBarRect->SetLocalScale({progress, 1.0f, 1.0f});
}

void SceneLoadingCanvas::Start() {
    SetBarProgress(0.0f);
    // The images' own colours must be read before UpdateAlpha writes to them; the other way round
    // they would be overwritten with the unset fields. The bar's colour is not read here because
    // SetColor supplies it.
    backgroundColor = background->color();
    barBackgroundColor = barBackground->color();
    UpdateAlpha();
    gameObject()->SetActive(true);
}

void SceneLoadingCanvas::Update() {
    if (state != SceneLoadingCanvasState::IDLE) {
        // At the default speed of 3, a frame of 0.02 s adds 0.06 while fading in and takes off
        // 0.12 while fading out.
        float step = fadingSpeed * engine::Time::deltaTime;
        if (state == SceneLoadingCanvasState::FADE_OUT) {
            alpha -= 2.0f * step;
            if (alpha < 0.0f) {
                alpha = 0.0f;
                state = SceneLoadingCanvasState::IDLE;
                gameObject()->SetActive(false);
                return;
            }
        } else if (state == SceneLoadingCanvasState::FADE_IN) {
            alpha += step;
            if (alpha > 1.0f) {
                alpha = 1.0f;
                // IDLE here means fully covered and waiting: the block below still follows the
                // load in this state.
                state = SceneLoadingCanvasState::IDLE;
            }
        }
        UpdateAlpha();
    }
    if (curOperation) {
        SetBarProgress(curOperation->progress);
        // A load may end in the middle of the fade-in; the fade-out then starts from the alpha
        // reached, say 0.6, without going up to 1 first. Dropping the operation makes this run
        // once per load.
        if (curOperation->isDone) {
            SetBarProgress(1.0f);
            curOperation.reset();
            state = SceneLoadingCanvasState::FADE_OUT;
        }
    }
}

// The three working colours are left out because Start and SetColor fill them at run time.
void SceneLoadingCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fadingSpeed", fadingSpeed);
    v("progressBarRect", progressBarRect);
    v("background", background);
    v("barBackground", barBackground);
    v("progressBar", progressBar);
    v("green", green);
    v("yellow", yellow);
    v("blue", blue);
    v("pink", pink);
    v("RQGrey", RQGrey);
    v("midnightColor", midnightColor);
    v("state", state);
    v("alpha", alpha);
}

}  // namespace game
