#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Application;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// Every scene the command line can open (--scene TITLE) starts the frame-rate manager, so a
// waiting scene rests at 30 frames per second and raises reach it; without one the loop would run
// uncapped at the display's rate. A story stage raises it at once for its opening script; a
// midnight scene ("StageM0N") animates from its start to its day panel, at the balanced rate.
TEST(SceneFramerate, EverySceneOfTheGameStartsTheFrameRateManager) {
    RegisterGameTypes();
    // The rate and the running animations one frame into the scene, with or without a raise left
    // over from the scene before.
    auto firstFrame = [](const std::string& title, bool leftover) {
        EngineHarness h{SourceDir() / "content"};
        OptimizationManager::GetInstance(true);
        if (leftover) {
            OptimizationManager::Instance->ChangeFramerate(FramerateMode::SMOOTH, -1.0f, true);
            EXPECT_EQ(OptimizationManager::Instance->AnimCount, 1);
        }
        h.LoadScene(title);
        h.Step();
        return std::pair{Application::targetFrameRate, OptimizationManager::Instance->AnimCount};
    };
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content" / "Scenes")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "build.json")
            continue;
        const std::string title = entry.path().stem().string();
        const auto own = firstFrame(title, false);
        EXPECT_EQ(firstFrame(title, true), own) << title << ": the new scene's start clears the raise";
        if (own.second == 0) {
            EXPECT_EQ(own.first, OptimizationManager::OPT_FPS_ANDROID) << title;
        }
        ++scenes;
    }
    EXPECT_GE(scenes, 5);
}

}  // namespace
}  // namespace game
