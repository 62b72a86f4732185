#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoadError.h"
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
    LoadSettings(R"({"layers": {}})");
    EXPECT_EQ(Screen::designAspect, 0.0f);
}

TEST(ProjectSettings, ABadScreenShapeIsAnErrorNamingTheValue) {
    for (const char* shape : {R"("tall")", "[9]", "[9, 0]", R"([9, "16"])"}) {
        try {
            LoadSettings(std::string(R"({"screenShape": )") + shape + "}");
            FAIL() << shape << " was taken";
        } catch (const SceneLoadError& e) {
            const std::string why = e.what();
            EXPECT_NE(why.find("ProjectSettings.json: screenShape"), std::string::npos) << why;
        }
    }
    Screen::designAspect = 0.0f;
}

}  // namespace
}  // namespace engine::testing
