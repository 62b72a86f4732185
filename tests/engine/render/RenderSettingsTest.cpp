/*
 * Pins down how linear fog turns a distance into visibility, and how the global fog setting
 * reports changes. The second test writes shared static settings and watches the ChangeTracker
 * version.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/core/ChangeTracker.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, LinearFogFadesBetweenStartAndEnd) {
    Fog fog;
    fog.startDistance = 0;
    fog.endDistance = 12;
    // Visibility falls in a straight line over the 12 units, so distance 3 gives (12 - 3) / 12 =
    // 0.75. Distances outside the range are held at 1 or 0.
    for (auto [distance, visibility] :
         {std::pair{-1.0f, 1.0f}, {0.0f, 1.0f}, {3.0f, 0.75f}, {12.0f, 0.0f}, {40.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(fog.Visibility(distance), visibility) << distance;
    }
    fog.startDistance = fog.endDistance = 5;  // a wall of fog, not a division by zero
    EXPECT_EQ(fog.Visibility(4.9f), 1.0f);
    EXPECT_EQ(fog.Visibility(5.0f), 0.0f);
}

TEST(RenderSettingsTest, SettingTheSameFogAgainChangesNothing) {
    Fog fog = RenderSettings::fog();
    fog.enabled = true;
    fog.endDistance = 12;
    uint64_t before = ChangeTracker::version();
    RenderSettings::SetFog(fog);
    EXPECT_GT(ChangeTracker::version(), before);
    before = ChangeTracker::version();
    RenderSettings::SetFog(fog);  // a fog controller writes it every frame
    EXPECT_EQ(ChangeTracker::version(), before);
    EXPECT_TRUE(RenderSettings::fog().enabled);
    // The settings are static and outlive this test, so the fog has to be put back.
    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::fog(), Fog{});
}

}  // namespace
}  // namespace engine
