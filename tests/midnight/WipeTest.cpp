/*
 * Drives a wipeable panel with a simulated finger and checks when a throw removes it and when its
 * spring brings it back. The cases load the stage through one helper, then press, move and release
 * the finger while stepping frames until the panel is out of bounds or slow enough to rest. A
 * panel can be destroyed during those steps, so a weak Ref is tested before the plain reference is
 * used again. The screen size is shared static state, so cases that depend on it set it before the
 * stage loads and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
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
    return *panels.at(0);
}

TEST(Wipe, AFastFlickWipesWithARandomPitch) {
    MidnightFixture f;
    WipeablePanel& panel = FirstPanel(f);
    const int before = f.Manager().zoomInTextCount();
    // Fetched while the panel exists; it is read one frame after the panel leaves the screen,
    // before the fade-out destroys its owner.
    engine::AudioSource& wiped = *panel.wipedASRC();
    const engine::Ref<WipeablePanel> ref = &panel;
    FlingAcross(f.finger, MidnightScreenPoint(*panel.transform()));
    for (int i = 0; i < 60 && !panel.outOfBounds(); ++i) f.h.Step();
    ASSERT_TRUE(panel.outOfBounds());
    EXPECT_EQ(f.Manager().zoomInTextCount(), before - 1);
    f.h.Step();
    EXPECT_TRUE(wiped.isPlaying());
    EXPECT_GE(wiped.pitch, 0.8f);
    EXPECT_LE(wiped.pitch, 1.2f);
    // The range alone would also accept an unchanged pitch of exactly 1.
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
    // Ten moves of 6 end 60 to the right of the grab point, the same distance the resting check
    // below allows.
    for (int i = 1; i <= 10; ++i) f.finger.MoveTo(at + engine::Vector2{6.0f * static_cast<float>(i), 0.0f});
    f.finger.Release();
    ASSERT_GT(panel.velocity().magnitude(), WipeablePanel::velThreshold) << "the push gave it a speed";
    const engine::Ref<WipeablePanel> ref = &panel;
    bool moved = false;
    int frames = 0;
    // Runs at most 1800 frames. The moved flag keeps a slow first reading from passing as rest
    // before any speed was seen.
    for (; frames < 60 * 30 && (panel.velocity().magnitude() > WipeablePanel::velThreshold || !moved);
         ++frames) {
        moved = moved || panel.velocity().magnitude() > WipeablePanel::velThreshold;
        f.h.Step();
        // Leaves the test before the loop condition reads a destroyed panel.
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

// The window's screen for the length of a test.
class ScreenSize {
public:
    // The initialiser list saves the old size before the body overwrites it. Restoring in the
    // destructor also covers an early return from a failed ASSERT.
    ScreenSize(int width, int height) : width_(engine::Screen::width), height_(engine::Screen::height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    ~ScreenSize() {
        engine::Screen::width = width_;
        engine::Screen::height = height_;
    }

private:
    int width_, height_;
};

// A flick recorded at one pointer-event rate in the 540 x 960 window: the panel leaves at the
// finger's speed (also when the finger runs on past the edge padding that holds the panel), so an
// ordinary flick throws it off and a slow push springs back, whatever the rate.
struct FlingCase {
    int eventsPerSecond;
    float pixels;  // to the right
    float seconds;
    bool wipes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlingCase.
void PrintTo(const FlingCase& c, std::ostream* os) {
    *os << c.pixels << " px in " << c.seconds << " s at " << c.eventsPerSecond << " events a second";
}

class Fling : public ::testing::TestWithParam<FlingCase> {};

TEST_P(Fling, ThrowsAtTheFingersSpeedAtEveryEventRate) {
    const FlingCase c = GetParam();
    ScreenSize window(540, 960);
    // One frame lasts one event interval, so the frame rate stands for the pointer-event rate.
    MidnightFixture f(1.0 / c.eventsPerSecond);
    WipeablePanel& panel = FirstPanel(f);
    const engine::Ref<WipeablePanel> ref = &panel;
    const engine::Vector2 at = MidnightScreenPoint(*panel.transform());
    auto& camera = *f.h.Require("Midnight Camera").GetComponent<engine::Camera>();
    // World distance covered by one screen pixel at the depth where the panel is dragged.
    const float unitsPerPixel = camera.ScreenToWorldPoint({1, 0, WipeablePanel::DRAG_DEPTH}).x -
                                camera.ScreenToWorldPoint({0, 0, WipeablePanel::DRAG_DEPTH}).x;

    const auto frame = static_cast<float>(f.h.platform.frameSeconds);
    Flick(f.finger, at, {c.pixels, 0}, c.seconds, frame);
    // Whole frames change the real duration: 0.07 s at 30 a second is 2.1 frames, so 2 moves in
    // 0.067 s, and 150 px makes 2250 px/s instead of 2143.
    const float moves = std::round(c.seconds / frame);  // one a frame, as the flick made them
    const float fingerSpeed = c.pixels / (moves * frame) * unitsPerPixel;
    // Measured before the release, while the finger still holds the panel.
    EXPECT_NEAR(panel.velocity().magnitude(), fingerSpeed * WipeablePanel::throwingForce,
                fingerSpeed * 0.03f);
    f.finger.Release();
    // Up to six seconds of frames. The Ref comes first in the condition, so a destroyed panel is
    // not read.
    for (int i = 0; i < c.eventsPerSecond * 6 && ref && !panel.outOfBounds() &&
                    panel.velocity().magnitude() > WipeablePanel::velThreshold;
         ++i)
        f.h.Step();
    ASSERT_TRUE(ref);
    EXPECT_EQ(panel.outOfBounds(), c.wipes);
    if (!c.wipes) {
        EXPECT_NEAR(MidnightScreenPoint(*panel.transform()).x, at.x, 20.0f) << "back where the grab began";
    }
}

// Each gesture runs at all three rates. 330 px in 0.15 s (2200 px/s) and 150 px in 0.07 s must
// wipe; 100 px in 0.2 s (500 px/s) and 60 px in 1 s must spring back.
INSTANTIATE_TEST_SUITE_P(EventRates, Fling,
                         ::testing::Values(FlingCase{30, 330, 0.15f, true}, FlingCase{60, 330, 0.15f, true},
                                           FlingCase{120, 330, 0.15f, true}, FlingCase{30, 150, 0.07f, true},
                                           FlingCase{60, 150, 0.07f, true}, FlingCase{120, 150, 0.07f, true},
                                           FlingCase{30, 100, 0.2f, false}, FlingCase{60, 100, 0.2f, false},
                                           FlingCase{120, 100, 0.2f, false}, FlingCase{30, 60, 1.0f, false},
                                           FlingCase{60, 60, 1.0f, false}, FlingCase{120, 60, 1.0f, false}));

struct SpringCase {
    int width, height;
    float gravity;
};

class Spring : public ::testing::TestWithParam<SpringCase> {};

TEST_P(Spring, ScalesWithTheScreenArea) {
    ScreenSize screen(GetParam().width, GetParam().height);
    MidnightFixture f;
    EXPECT_NEAR(FirstPanel(f).gravity, GetParam().gravity, 0.005f);
}

// The smaller screen has 0.44 of the larger one's area but 0.72 of its pull, so the spring does
// not shrink in plain proportion.
INSTANTIATE_TEST_SUITE_P(Screens, Spring,
                         ::testing::Values(SpringCase{720, 1280, -3.539f}, SpringCase{1080, 1920, -4.9f}));

}  // namespace
}  // namespace game
