/*
 * Checks the pixel rectangle that DrawList gives for each batch of a pass. Squares are added under
 * differing states so that they fall into separate batches, and BatchArea is then compared with
 * the square's pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {
namespace {

// A 100 x 100 viewport at (10, 20) showing world units 0..10 each way.
class BatchAreaTest : public ::testing::Test {
protected:
    const PixelRect viewport{10, 20, 100, 100};
    DrawList list;

    void AddSquare(const DrawBatch& state, float x, float y, float side, float z = 0) {
        Vector3 corners[4] = {{x, y, z}, {x, y + side, z}, {x + side, y + side, z}, {x + side, y, z}};
        list.AddQuad(state, corners, {0, 0, 1, 1}, Color::white());
    }
};

TEST_F(BatchAreaTest, BoundsEachBatchInPixelsAPixelWide) {
    DrawPass pass;
    pass.viewProjection = Matrix4x4::Ortho(0, 10, 0, 10, -10, 10);
    list.BeginPass(pass);
    DrawBatch other;
    // A texture of its own separates the second square from the first. The third has the first
    // one's state again but comes after another batch, so it gets a new one.
    other.texture = std::make_shared<Texture2D>(1, 1, std::vector<uint8_t>(4, 255));
    AddSquare({}, 1, 1, 2);     // pixels 20..40 x 30..50
    AddSquare(other, 6, 6, 3);  // pixels 70..100 x 80..110
    AddSquare({}, 8, 8, 5);     // runs past the viewport's corner
    ASSERT_EQ(list.passes[0].batchCount, 3u);
    // Pixels 20..40 grow by one on each side to 19..41, hence a width of 22.
    EXPECT_EQ(list.BatchArea(0, 0, viewport), (PixelRect{19, 29, 22, 22}));
    EXPECT_EQ(list.BatchArea(0, 1, viewport), (PixelRect{69, 79, 32, 32}));
    // The square would reach pixel 140 across but is cut at the viewport's edge at 110: 89..110 is
    // 21 wide.
    EXPECT_EQ(list.BatchArea(0, 2, viewport), (PixelRect{89, 99, 21, 21}));
    EXPECT_TRUE(list.BatchArea(0, 0, viewport).Intersect(list.BatchArea(0, 1, viewport)).empty());
}

TEST_F(BatchAreaTest, ABatchReachingBehindTheEyeMayTouchTheWholeViewport) {
    DrawPass pass;
    pass.viewProjection = Matrix4x4::Perspective(60, 1, 0.3f, 100);
    list.BeginPass(pass);
    AddSquare({}, -1, -1, 2, -5);  // eye space looks down -z: this one is in view
    // The differing state puts this square into a second batch, so that each can be asked about
    // alone.
    AddSquare(DrawBatch{nullptr, true, false, 0, 0}, -1, -1, 2, 5);  // behind the eye
    EXPECT_FALSE(list.BatchArea(0, 0, viewport).empty());
    EXPECT_NE(list.BatchArea(0, 0, viewport), viewport);
    EXPECT_EQ(list.BatchArea(0, 1, viewport), viewport);
}

}  // namespace
}  // namespace engine::gl
