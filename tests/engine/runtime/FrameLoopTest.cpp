#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/Recorder.h"

namespace engine::testing {
namespace {

// Records FixedUpdate steps and the frame's time next to the Recorder's calls.
class Stepper : public Behaviour {
public:
    std::vector<double> fixedTimes;
    void FixedUpdate() override { fixedTimes.push_back(Time::fixedTime); }
    void Update() override {
        Recorder::calls().push_back("Update " + std::to_string(Time::frameCount));
        // The lambda captures nothing, so its coroutine can resume at the end of the frame, after
        // the lambda itself is gone.
        StartCoroutine([]() -> Coroutine {
            Recorder::calls().push_back("coroutine " + std::to_string(Time::frameCount));
            co_await EndOfFrame();
            Recorder::calls().push_back("end " + std::to_string(Time::frameCount));
        }());
        // A zero delay still falls in the same frame, after Update and before LateUpdate.
        Invoke("Timed", 0.0f);
    }
    void LateUpdate() override {
        Recorder::calls().push_back("LateUpdate " + std::to_string(Time::frameCount));
    }
    void Reflect(FieldVisitor& v) override {
        v.Method("Timed", [] { Recorder::calls().push_back("Invoke " + std::to_string(Time::frameCount)); });
    }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::calls().clear();
        h.LoadScene("Empty");
    }
    EngineHarness h{FixturesDir() / "content", 0.05};
};

TEST_F(FrameLoop, PhasesRunInTheFrameOrder) {
    GameObject::Create("S")->AddComponent<Stepper>();
    h.Step();
    EXPECT_EQ(Recorder::calls(),
              (std::vector<std::string>{"Update 1", "coroutine 1", "Invoke 1", "LateUpdate 1", "end 1"}));
}

TEST_F(FrameLoop, FixedUpdateStepsFollowGameTime) {
    auto* s = GameObject::Create("S")->AddComponent<Stepper>();
    h.Step(4);  // 0.2 s of 0.05 s frames: ten 0.02 s steps
    EXPECT_EQ(s->fixedTimes.size(), 10u);
    EXPECT_NEAR(Time::time, 0.2, 1e-6);
    h.platform.Advance(5.0);  // a stall: counted as at most maximumDeltaTime
    h.Step();
    EXPECT_NEAR(Time::time, 0.2 + Time::maximumDeltaTime, 1e-6);
    // Real time is not capped: 4 x 0.05 + 5.0 + 0.05 = 5.25.
    EXPECT_NEAR(Time::realtimeSinceStartup, 5.25, 1e-9);
}

// Sees the quit while every object of the scene still exists, and counts it.
class QuitWatcher : public Behaviour {
public:
    static inline int quits = 0;
    static inline bool sawNeighbour = false;
    void OnApplicationQuit() override {
        ++quits;
        sawNeighbour = GameObject::Find("Neighbour") != nullptr;
    }
};

TEST_F(FrameLoop, AQuitReachesActiveBehavioursOnceBeforeTeardown) {
    QuitWatcher::quits = 0;
    GameObject::Create("Neighbour");
    GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
    auto* off = GameObject::Create("Off")->AddComponent<QuitWatcher>();
    off->gameObject()->SetActive(false);  // an inactive behaviour is not told
    h.Step();
    Application::Quit();
    h.engine->Run(-1);
    EXPECT_EQ(QuitWatcher::quits, 1);
    EXPECT_TRUE(QuitWatcher::sawNeighbour);
    h.engine.reset();  // the teardown after the quit does not tell it again
    EXPECT_EQ(QuitWatcher::quits, 1);
}

TEST_F(FrameLoop, AnEngineShutDownWithoutAQuitStillTellsItsBehaviours) {
    QuitWatcher::quits = 0;
    GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
    h.Step();
    h.engine.reset();
    EXPECT_EQ(QuitWatcher::quits, 1);
}

// Ends the process in the middle of a frame, as SDL's handler for a lost X display does.
class Exiter : public Behaviour {
public:
    void Update() override { std::exit(EXIT_STATUS); }
    static constexpr int EXIT_STATUS = 3;
};

// exit() leaves main's stack as it is: the engine is never torn down, and the statics go in the
// reverse order of their making. Nothing of the world may run then against a registry already gone:
// the process ends with the status it was given, with nothing for the sanitizers to report.
TEST_F(FrameLoop, ExitInTheMiddleOfAFrameEndsTheProcessCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process makes its statics in the game's order
    EXPECT_EXIT(
        {
            GameObject* go = GameObject::Create("Everything", GameObject::TransformKind::RECT);
            go->AddComponent<Animator>();
            go->AddComponent<PlayableDirector>();
            go->AddComponent<AudioSource>();
            go->AddComponent<Camera>();
            go->AddComponent<SpriteRenderer>();
            go->AddComponent<BoxCollider2D>();
            go->AddComponent<BoxCollider>();
            go->AddComponent<Canvas>();
            GameObject* image = GameObject::Create("Image", GameObject::TransformKind::RECT);
            image->transform()->SetParent(go->transform());
            image->AddComponent<Image>();
            h.Step(2);
            GameObject::Create("Exiter")->AddComponent<Exiter>();
            h.Step();
        },
        ::testing::ExitedWithCode(Exiter::EXIT_STATUS), "");
}

}  // namespace
}  // namespace engine::testing
