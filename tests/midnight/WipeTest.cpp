/*
 * Plays the first panel of StageM06 with a simulated finger and checks the two ways a swipe can
 * end: flung off the screen, or pulled back by the spring until it rests. FirstPanel loads the
 * stage and lets it settle before a test touches the panel. The results are read from the panel's
 * speed and position and from the stage manager's wipingSuccess flag. The last suite sets the
 * static screen size before loading and compares the gravity the panel ends up with.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "game/autoplay/MidnightPointer.h"
#include "game/midnight/WipeablePanel.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

using testing::MidnightFixture;

// StageM06's first panel, at rest on the screen.
WipeablePanel& FirstPanel(MidnightFixture& f) {
    f.Load("StageM06");
    f.Seconds(0.6f);
    auto panels = ActiveComponents<WipeablePanel>();
    EXPECT_EQ(panels.size(), 1u);
    // at() throws on an empty list, so a stage without a panel ends the test here.
    return *panels.at(0);
}

TEST(Wipe, AFastFlickWipesWithARandomPitch) {
    MidnightFixture f;
    WipeablePanel& panel = FirstPanel(f);
    const int before = f.Manager().zoomInTextCount();
    engine::AudioSource& wiped = *panel.wipedASRC();
    // The fade-out destroys the panel, so the last check goes through this Ref, which then reads
    // as false, and not through the plain reference.
    const engine::Ref<WipeablePanel> ref = &panel;
    FlingAcross(f.finger, MidnightScreenPoint(*panel.transform()));
    for (int i = 0; i < 60 && !panel.outOfBounds(); ++i) f.h.Step();
    ASSERT_TRUE(panel.outOfBounds());
    EXPECT_EQ(f.Manager().zoomInTextCount(), before - 1);
    f.h.Step();
    EXPECT_TRUE(wiped.isPlaying());
    EXPECT_GE(wiped.pitch, 0.8f);
    EXPECT_LE(wiped.pitch, 1.2f);
    EXPECT_NE(wiped.pitch, 1.0f);
    f.Seconds(0.6f);
    EXPECT_FALSE(ref) << "the fade-out removes the panel";
    EXPECT_TRUE(f.Manager().wipingSuccess);
}

// Let go after a slow push: the spring pulls it back to the grab point, it comes to rest on the
// screen, and a second grab spoils the clean wipe.
TEST(Wipe, ASlowReleaseSpringsBackAndRests) {
    MidnightFixture f;
    WipeablePanel& panel = FirstPanel(f);
    const engine::Vector2 at = MidnightScreenPoint(*panel.transform());
    f.finger.Press(at);
    for (int i = 1; i <= 10; ++i) f.finger.MoveTo(at + engine::Vector2{6.0f * static_cast<float>(i), 0.0f});
    f.finger.Release();
    ASSERT_GT(panel.velocity().magnitude(), WipeablePanel::velThreshold) << "the push gave it a speed";
    const engine::Ref<WipeablePanel> ref = &panel;
    bool moved = false;
    int frames = 0;
    // Ends once the speed has been above velThreshold and fallen back to it. The cap of 1800
    // frames stops a panel that never settles from hanging the test.
    for (; frames < 60 * 30 && (panel.velocity().magnitude() > WipeablePanel::velThreshold || !moved);
         ++frames) {
        moved = moved || panel.velocity().magnitude() > WipeablePanel::velThreshold;
        f.h.Step();
        ASSERT_TRUE(ref) << "wiped after " << frames << " frames";
    }
    ASSERT_LT(frames, 60 * 30) << "the panel never came to rest";
    EXPECT_FALSE(panel.outOfBounds());
    EXPECT_NEAR(MidnightScreenPoint(*panel.transform()).x, at.x, 60.0f) << "back near where the grab began";
    EXPECT_TRUE(f.Manager().wipingSuccess);
    f.finger.Press(MidnightScreenPoint(*panel.transform()));
    f.finger.MoveTo(MidnightScreenPoint(*panel.transform()) + engine::Vector2{30, 0});
    f.finger.Release();
    EXPECT_FALSE(f.Manager().wipingSuccess);
}

struct SpringCase {
    int width, height;
    float gravity;
};

class Spring : public ::testing::TestWithParam<SpringCase> {};

TEST_P(Spring, ScalesWithTheScreenArea) {
    const int w = engine::Screen::width, h = engine::Screen::height;
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    {
        // The panel takes its gravity from the screen size in force while the stage loads. The
        // block ends the fixture before the old size is put back.
        MidnightFixture f;
        EXPECT_NEAR(FirstPanel(f).gravity, GetParam().gravity, 0.005f);
    }
    engine::Screen::width = w;
    engine::Screen::height = h;
}

// 720x1280 has 0.444 of the area of 1080x1920, but -3.539 is 0.722 of -4.9: gravity drops by half
// the share that the area does.
INSTANTIATE_TEST_SUITE_P(Screens, Spring,
                         ::testing::Values(SpringCase{720, 1280, -3.539f}, SpringCase{1080, 1920, -4.9f}));

}  // namespace
}  // namespace game
