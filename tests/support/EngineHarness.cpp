/*
 * Boots a headless engine for a test, advances it by whole frames and can end and reboot it over
 * the same content and preferences.
 */
#include "tests/support/EngineHarness.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

EngineHarness::EngineHarness(std::filesystem::path root, double frameSeconds)
    : contentRoot(std::move(root)), prefsFile(dir.path() / "prefs.sqlite"), platform(frameSeconds) {
    ClearErrors();  // each test sees the errors of its own run
    Restart();
}

EngineHarness::~EngineHarness() {
    engine.reset();
}

void EngineHarness::Restart() {
    // The old engine has to be gone before the new one is built, because both use the same
    // platform and preference file.
    engine.reset();
    engine = std::make_unique<Engine>(EngineDesc{&platform, contentRoot, prefsFile});
    // Seeded again on each boot, so a restarted engine draws the same random sequence.
    Random::InitState(12345);
}

void EngineHarness::LoadScene(const std::string& title) {
    SceneManager::LoadScene(title);
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame();
}

GameObject& EngineHarness::Require(std::string_view name) {
    GameObject* go = GameObject::Find(name);
    if (!go)
        throw std::runtime_error("No active object named \"" + std::string(name) + "\"");
    return *go;
}

}  // namespace engine::testing
