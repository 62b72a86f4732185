/*
 * Runs an e-mail scene from its timeline to the start of play. Awake sets the frame rate, hides
 * the canvas, loads the e-mail's lines into EmailContextText, dims the bloom and listens for the
 * director's stopped event. That event starts BringInGame, a coroutine that undoes the dimming and
 * switches the next objects on in timed steps. bloomOriginalIntensity carries the bloom's value
 * from the first stage to the last.
 */
#include "game/story/EmailEventManager.h"

#include "game/presentation/OptimizationManager.h"
#include "game/story/EmailContextText.h"

namespace game {

void EmailEventManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("emailCanvas", emailCanvas);
    v("emailContextText", emailContextText);
    v("emailContextFileName", emailContextFileName);
    v("inputModeStartTime", inputModeStartTime);
    v("inGameStartTime", inGameStartTime);
    v("inputMode", inputMode);
    v("inGameObjects", inGameObjects);
    v("postProcessLayer", postProcessLayer);
    v("bloomOptimized", bloomOptimized);
}

void EmailEventManager::Awake() {
    OptimizationManager::GetInstance(false)->ChangeFramerate(FramerateMode::SMOOTH, -1, true);
    if (engine::GameObject* canvas = emailCanvas)
        canvas->SetActive(false);
    // The text object and the director below are used without a null check, so the scene must
    // supply both.
    emailContextText->context = ReadEmailContext(emailContextFileName);
    director = GetComponent<engine::PlayableDirector>();
    // The listener holds a Ref and tests it on each call, so an event that comes after this object
    // is gone does nothing.
    engine::Ref<EmailEventManager> self = this;
    listener_ = director->stopped.AddListener([self](engine::PlayableDirector* d) {
        if (EmailEventManager* m = self)
            m->OnTimelineStopped(d);
    });
    // The old intensity is read before it is overwritten, since BringInGame restores it from this
    // field.
    if (engine::BloomEffect* bloom = bloomOptimized) {
        bloomOriginalIntensity = bloom->intensity;
        bloom->intensity = EMAIL_BLOOM_INTENSITY;
    }
}

void EmailEventManager::OnDestroy() {
    if (engine::PlayableDirector* d = director)
        d->stopped.RemoveListener(listener_);
}

void EmailEventManager::OnTimelineStopped(engine::PlayableDirector* /*stopped*/) {
    StartCoroutine(BringInGame());
}

engine::Coroutine EmailEventManager::BringInGame() {
    if (engine::BloomEffect* bloom = bloomOptimized)
        bloom->intensity = bloomOriginalIntensity;
    co_await engine::WaitForSeconds(inputModeStartTime);
    if (engine::GameObject* input = inputMode)
        input->SetActive(true);
    // The waits add up: with the defaults 0.5 and 2.0, the stage appears about 2.5 s after the
    // timeline stops.
    co_await engine::WaitForSeconds(inGameStartTime);
    if (engine::PostProcessLayer* layer = postProcessLayer)
        layer->SetEnabled(true);
    // Lowered before the stage shows: its controller starts the frame-rate manager afresh.
    OptimizationManager::GetInstance(false)->ChangeFramerate(FramerateMode::OPTIMIZED, -1, true);
    for (engine::GameObject* object : inGameObjects)
        if (object)
            object->SetActive(true);
    // The stage takes the e-mail's place: its cursor would otherwise blink on beneath the stage.
    if (engine::GameObject* canvas = emailCanvas)
        canvas->SetActive(false);
}

}  // namespace game
