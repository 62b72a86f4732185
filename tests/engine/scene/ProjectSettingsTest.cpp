/*
 * Loads small settings files and checks the design aspect they leave in Screen's static state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ProjectSettings.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine::testing {
namespace {

void LoadSettings(const std::string& json) {
    TempDir content;
    WriteFile(content.path() / "ProjectSettings.json", json);
    Resources::SetRoot(content.path());
    ProjectSettings::Load();
    Resources::ClearCache();
}

TEST(ProjectSettings, TheScreenShapeIsTheGamesAspectAndAnyWithoutIt) {
    LoadSettings(R"({"screenShape": [9, 16]})");
    EXPECT_FLOAT_EQ(Screen::designAspect, 9.0f / 16.0f);
    // Follows a load that set 9 / 16 = 0.5625, so a file without screenShape must reset the
    // aspect, not keep it.
    LoadSettings(R"({"layers": {}})");
    EXPECT_EQ(Screen::designAspect, 0.0f);
}

}  // namespace
}  // namespace engine::testing
