/*
 * Drives the main menu through an engine harness and a scripted services object, so a test can
 * open the scene, tap, go back or restart and then ask what was shown or called. Watch steps one
 * frame at a time and fills the list of notices that Noticed searches, while Count reads the call
 * log of the services. The frames stepped by Back are not watched, so a notice that comes and goes
 * within them is not collected.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/autoplay/StagePoints.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/CloudCanvas.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScriptedGameServices.h"
#include "tests/support/StageRecords.h"

namespace game {

// "Main Scene" of the real content over the scripted services, with every banner notice it shows
// collected frame by frame.
class MainMenuScene : public ::testing::Test {
protected:
    using Call = ScriptedGameServices::Call;
    using Outcome = ScriptedGameServices::Outcome;

    void SetUp() override {
        RegisterGameTypes();
        services = std::make_shared<ScriptedGameServices>();
        GPGSManager::UseServices(services);
        engine::Application::internetReachable = true;
        engine::Application::systemLanguage = "English";
    }
    void TearDown() override {
        // Both settings are static and outlive the test, so a case that went offline or changed
        // the language must not leave that to the next one.
        engine::Application::internetReachable = true;
        engine::Application::systemLanguage = "English";
    }

    // The next run over the same preference file: new services manager, nothing carried over.
    void RestartRun() {
        // The finger is built on *h.engine, so it goes before the harness restarts; finger()
        // builds a new one on its next use.
        finger_.reset();
        h.Restart();
        // The same services object goes back in, so Count covers the calls of the runs before as
        // well.
        GPGSManager::UseServices(services);
    }
    void Open(int frames = 180) {
        h.LoadScene("Main Scene");
        Watch(frames);
    }
    // Steps, noting each new notice text.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Step(1);
            CloudCanvas* canvas = CloudCanvas::Instance;
            const std::string shown =
                canvas && canvas->notificationText ? canvas->notificationText->text() : "";
            // A text is noted when it changes: the same notice on ten frames in a row counts once,
            // but a blank frame between two showings makes it count twice.
            if (!shown.empty() && shown != lastNotice_)
                notices.push_back(shown);
            lastNotice_ = shown;
        }
    }
    bool Noticed(const std::string& text) const {
        return std::any_of(notices.begin(), notices.end(),
                           [&](const std::string& n) { return n.find(text) != std::string::npos; });
    }
    size_t Count(const std::string& call) const {
        // rfind from position 0 matches the start of an entry only, so a bare call name also
        // counts entries with more text after it.
        return static_cast<size_t>(
            std::count_if(services->callLog.begin(), services->callLog.end(),
                          [&](const std::string& c) { return c.rfind(call, 0) == 0; }));
    }

    engine::GameObject* Shown(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    void Tap(const std::string& name) {
        engine::GameObject* go = Shown(name);
        // The assertion returns from Tap alone; the calling test runs on after the failure.
        ASSERT_NE(go, nullptr) << name << " is not shown";
        finger().Tap(ScreenPointOfRectCentre(*go->transform()));
    }
    void Back() {
        engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, engine::KeyCode::ESCAPE});
        h.Step(1);
        // The key goes up in a frame of its own, so the press lasts a frame and the next Back
        // starts from a released key.
        engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, engine::KeyCode::ESCAPE});
        h.Step(1);
    }
    AutoplayFinger& finger() {
        if (!finger_)
            finger_ = std::make_unique<AutoplayFinger>(*h.engine, 1 << 20);
        return *finger_;
    }
    std::vector<StageInfo> Records() const {
        return SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    }
    engine::testing::EngineHarness h{engine::testing::SourceDir() / "content"};
    std::shared_ptr<ScriptedGameServices> services;
    std::vector<std::string> notices;

private:
    std::string lastNotice_;
    // Declared after h, so it is destroyed before the engine it works on.
    std::unique_ptr<AutoplayFinger> finger_;
};

}  // namespace game
