#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {

// Boots the engine headless over a content root with a preference file of its own, seeds Random,
// clears the errors logged before it (engine::FirstError) and captures the log. Everything global is reset
// when it goes.
//   EngineHarness h(FixturesDir() / "content");
//   h.LoadScene("Lifecycle");
//   h.Step(3);
//   EXPECT_TRUE(h.log.Contains("..."));
class EngineHarness {
public:
    explicit EngineHarness(std::filesystem::path contentRoot, double frameSeconds = 1.0 / 60.0);
    ~EngineHarness();

    void LoadScene(const std::string& title);
    void Step(int frames = 1);
    // The active object with that name; fails the test (throws) when there is none.
    GameObject& Require(std::string_view name);

    // Ends the engine (as a quit would) and boots it again over the same content and preference file.
    void Restart();

    LogCapture log;
    TempDir dir;
    std::filesystem::path contentRoot;
    std::filesystem::path prefsFile;
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
