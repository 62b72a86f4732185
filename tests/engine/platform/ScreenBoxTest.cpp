/*
 * Checks, over a table of window sizes, that ScreenBox fits the game's shape into the window.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/ScreenBox.h"

namespace engine {
namespace {

struct BoxCase {
    int width, height;
    float aspect;
    PixelRect box;
};

TEST(ScreenBox, TheLargestBoxOfTheGamesShapeCentredInTheWindow) {
    const float portrait = 9.0f / 16.0f;
    // In the 900 x 900 window the width is 900 * 9 / 16 = 506.25, cut to 506, and the left margin
    // is (900 - 506) / 2 = 197. An empty window still gives a 1 x 1 box.
    for (const BoxCase& c : {BoxCase{540, 960, portrait, {0, 0, 540, 960}},
                             BoxCase{900, 900, portrait, {197, 0, 506, 900}},  // pillarboxed
                             BoxCase{600, 800, portrait, {75, 0, 450, 800}},
                             BoxCase{450, 1000, portrait, {0, 100, 450, 800}},  // letterboxed
                             BoxCase{1080, 2400, portrait, {0, 240, 1080, 1920}},
                             BoxCase{900, 900, 0.0f, {0, 0, 900, 900}},  // any shape
                             BoxCase{0, 0, portrait, {0, 0, 1, 1}}}) {
        EXPECT_EQ(ScreenBox(c.width, c.height, c.aspect), c.box) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace engine
