/*
 * Drives the game loop over a platform. The constructor prepares static state (clock, input,
 * mixer, content root), Run repeats Frame, and the destructor clears that state again. Since the
 * state is shared by the whole process, engines must live one after another, not side by side.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Platform& RequirePlatform(const EngineDesc& desc) {
    // Checked before the reference member is bound, so a null platform throws before global state
    // is touched.
    if (!desc.platform)
        throw std::invalid_argument("Engine: no platform given");
    return *desc.platform;
}
}  // namespace

Engine::Engine(const EngineDesc& desc) : platform_(RequirePlatform(desc)) {
    RegisterEngineTypes();
    // The settings loads below read from the content root, so it is set first.
    Resources::SetRoot(desc.contentRoot);
    ProjectSettings::Load();
    platform_.FollowScreenShape();
    BuildSettings::Load();
    Prefs::Open(desc.prefsFile.empty() ? Prefs::DefaultPath() : desc.prefsFile);
    Time::Reset();
    SoftwareMixer::Get().Reset();
    Input::Reset();
    EventSystem::Get().Reset();
    Application::quitRequested = false;
    // Starting both equal makes the first frame's delta count from here.
    startTime_ = lastTime_ = platform_.Now();
}

Engine::~Engine() {
    NotifyQuit();
    SceneManager::Reset();
    World::Get().Reset();
    SoftwareMixer::Get().Reset();
    Input::Reset();
    EventSystem::Get().Reset();
    Resources::ClearCache();
    Prefs::Close();
    Layers::Reset();
    Time::Reset();
}

void Engine::AdvanceTime() {
    double now = platform_.Now();
    auto raw = static_cast<float>(now - lastTime_);
    lastTime_ = now;
    ++Time::frameCount;
    Time::unscaledDeltaTime = raw;
    Time::unscaledTime += raw;
    // Only the scaled clock is capped: with a maximum of 0.1 and scale 0.5, a 0.3 s stall adds
    // 0.05 to time but 0.3 to unscaledTime.
    Time::deltaTime = std::min(raw, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup = now - startTime_;
}

void Engine::Frame() {
    World& world = World::Get();
    platform_.PollEvents();
    AdvanceTime();
    Input::BeginFrame();
    EventSystem::Get().Process();

    world.RunStarts();
    float frameDelta = Time::deltaTime;
    // Fixed steps read deltaTime as the fixed step; the frame's own value returns afterwards.
    Time::deltaTime = Time::fixedDeltaTime;
    // With step 0.02, fixedTime 0.10 and time 0.15, two steps run and 0.01 carries over. The step
    // must be positive for this to end.
    while (Time::fixedTime + Time::fixedDeltaTime <= Time::time) {
        Time::fixedTime += Time::fixedDeltaTime;
        world.RunFixedUpdate();
    }
    Time::deltaTime = frameDelta;

    world.RunUpdate();
    world.RunCoroutines();
    world.RunTimedCalls();
    AnimationSystem::Update(Time::deltaTime);
    world.RunLateUpdate();
    SoftwareMixer::Get().Update();
    world.FlushDestroys();
    SceneManager::Update();

    Canvas::UpdateAll();  // lays out what this frame's logic changed
    platform_.Render();
    world.RunEndOfFrame();
    platform_.WaitForNextFrame();
}

void Engine::NotifyQuit() {
    if (quitNotified_)
        return;
    // Set before the callbacks, so a nested call returns at once.
    quitNotified_ = true;
    World::Get().RunApplicationQuit();
}

void Engine::Run(int frames) {
    for (int i = 0; frames < 0 || i < frames; ++i) {
        // Tested between frames, so a quit requested mid-frame lets that frame finish; after the
        // last counted frame, the destructor notifies instead.
        if (Application::quitRequested || platform_.quitRequested()) {
            NotifyQuit();
            break;
        }
        Frame();
    }
}

}  // namespace engine
