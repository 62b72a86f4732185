/*
 * Implements the helpers the stage tests share: they load a stage with scripted services, look up
 * its objects by name, and turn taps, keys and seconds into input and frames.
 */
#include "tests/stage/StageFlowFixture.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/autoplay/StagePoints.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"

namespace game::testing {

// The services and the preference are set before Load, so the stage already finds them when it
// starts.
void StageFlowTest::LoadStage(const std::string& scene) {
    services = std::make_shared<ScriptedGameServices>();
    services->SetSignedIn(true);
    GPGSManager::UseServices(services);
    // The screen effects on, as a player who chose them: the dialogs' blur shows.
    SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string("true"));
    Load(scene);
}

ScriptManager& StageFlowTest::script() const {
    return *h.Require("Game Manager").GetComponent<ScriptManager>();
}

StageManager& StageFlowTest::stage() const {
    return *h.Require("Game Manager").GetComponent<StageManager>();
}

std::string StageFlowTest::Shown() const {
    return TextOf("Script Text").text();
}

engine::Text& StageFlowTest::TextOf(const std::string& name) const {
    engine::Text* text = h.Require(name).GetComponent<engine::Text>();
    if (!text)
        throw std::runtime_error(name + " has no text");
    return *text;
}

bool StageFlowTest::Active(const std::string& name) const {
    // A name that does not exist gives false as well, so a misspelt one passes an EXPECT_FALSE.
    return engine::GameObject::Find(name) != nullptr;
}

void StageFlowTest::StepSeconds(float seconds) {
    // Counts frames at 60 a second, rounded to the nearest: 1.5 s is 90 frames, whatever timeScale
    // is.
    h.Step(static_cast<int>(seconds * 60.0f + 0.5f));
}

void StageFlowTest::TapObject(const std::string& name) {
    Tap(ScreenPointOfRectCentre(*h.Require(name).transform()));
}

void StageFlowTest::BackKey() {
    engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, engine::KeyCode::ESCAPE});
    h.Step();
    engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, engine::KeyCode::ESCAPE});
    h.Step();
}

// Setting script().stageManager again afterwards disconnects this recorder; another call adds a
// new one with an empty list.
RecordingStage& StageFlowTest::RecordHooks() {
    engine::GameObject* go = engine::GameObject::Create("Recorder");
    auto* recorder = go->AddComponent<RecordingStage>();
    script().stageManager = recorder;
    return *recorder;
}

}  // namespace game::testing
