#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentRegistry.h"
#include "game/presentation/OptimizationManager.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Application;
using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// Every scene the command line can open (--scene TITLE) starts the frame-rate manager, so a
// waiting scene rests at 30 frames per second and raises reach it; without one the loop would run
// uncapped at the display's rate. A midnight scene ("StageM0N") animates from its start to its day
// panel: its start clears the leftover raise and makes its own one, at the balanced rate.
TEST(SceneFramerate, EverySceneOfTheGameStartsTheFrameRateManager) {
    RegisterGameTypes();
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content" / "Scenes")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "build.json")
            continue;
        std::string title = entry.path().stem().string();
        EngineHarness h{SourceDir() / "content"};
        // A raise left over from the scene before: the new scene's start clears it.
        OptimizationManager::GetInstance(true)->ChangeFramerate(FramerateMode::SMOOTH, -1.0f, true);
        ASSERT_EQ(OptimizationManager::Instance->AnimCount, 1);
        h.LoadScene(title);
        h.Step();
        const bool midnight = title.rfind("StageM", 0) == 0;
        EXPECT_EQ(Application::targetFrameRate,
                  midnight ? OptimizationManager::BALANCED_FPS_ANDROID : OptimizationManager::OPT_FPS_ANDROID)
            << title;
        EXPECT_EQ(OptimizationManager::Instance->AnimCount, midnight ? 1 : 0) << title;
        ++scenes;
    }
    EXPECT_GE(scenes, 5);
}

}  // namespace
}  // namespace game
