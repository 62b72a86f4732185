/*
 * Checks when moving a square in depth alone changes a pass's hash. The same one-square pass is
 * built twice at different depths, and the two hashes are compared.
 */
#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"

namespace engine::gl {
namespace {

// A square moved along the view: whether the pass's picture (its hash) changes.
struct DepthMove {
    const char* what;
    bool perspective;
    DrawBatch state;
    bool fog;
    float toZ;
    bool changes;
};

// Builds a fresh list for each call, so two results can differ only through z.
uint64_t HashWithSquareAt(const DepthMove& c, float z) {
    DrawList list;
    list.fog.enabled = c.fog;
    DrawPass pass;
    pass.viewProjection =
        c.perspective ? Matrix4x4::Perspective(60, 1, 0.3f, 100) : Matrix4x4::Ortho(0, 10, 0, 10, -10, 10);
    list.BeginPass(pass);
    // Keeps the square in sight: around the axis, -1..1, in perspective, and within the 0..10
    // range, at 1..3, otherwise.
    float y = c.perspective ? -1.0f : 1.0f;
    // With the offset of 5, a move to 3 goes from -5 to -2, inside the orthographic depth range of
    // -10..10, while a move to 40 ends at 35, outside it.
    Vector3 corners[4] = {{y, y, z - 5}, {y, y + 2, z - 5}, {y + 2, y + 2, z - 5}, {y + 2, y, z - 5}};
    list.AddQuad(c.state, corners, {0, 0, 1, 1}, Color::white());
    return list.PassHash(0);
}

TEST(DrawListPassHashTest, DepthCountsOnlyWhereItShows) {
    const DrawBatch sprite{}, fogged{nullptr, false, true, 0, 0}, mesh{nullptr, true, false, 0, 0};
    const DepthMove cases[] = {
        {"orthographic sprite", false, sprite, false, 3, false},
        {"orthographic sprite in fog that is off", false, fogged, false, 3, false},
        {"orthographic sprite in fog", false, fogged, true, 3, true},
        {"orthographic mesh, depth tested", false, mesh, false, 3, true},
        {"orthographic sprite past the far plane", false, sprite, false, 40, true},
        {"perspective sprite", true, sprite, false, 3, true},
    };
    for (const DepthMove& c : cases) {
        EXPECT_EQ(HashWithSquareAt(c, 0) != HashWithSquareAt(c, c.toZ), c.changes) << c.what;
    }
}

}  // namespace
}  // namespace engine::gl
