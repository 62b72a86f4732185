#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/PassSnapshot.h"

namespace engine {
namespace {

// A 1000 x 1000 screen showing world units 0..10 each way; squares one unit wide (100 pixels)
// whose spots are numbered along rows of ten, so a spot's pixels are easy to name.
const PixelRect kScreen{0, 0, 1000, 1000};

struct Square {
    int spot;
    float z = 0;
    Color color = {1, 1, 1, 0.5f};
    bool fogged = false;  // drawn in a batch of its own, as particles are
};

PixelRect SpotPixels(int spot) {
    return {(spot % 10) * 100, (spot / 10) * 100, 100, 100};
}

// A dirty rectangle redraws what it is for and, for rounding, at most two pixels more each way.
bool Fits(const PixelRect& dirty, const PixelRect& drawn) {
    PixelRect grown{drawn.x - 2, drawn.y - 2, drawn.width + 4, drawn.height + 4};
    return dirty.Intersect(drawn) == drawn && grown.Intersect(kScreen).Intersect(dirty) == dirty;
}

PassSnapshot Snap(const std::vector<Square>& squares, const Matrix4x4& viewProjection) {
    DrawList list;
    DrawPass pass;
    pass.viewport = {0, 0, 1000, 1000};
    pass.viewProjection = viewProjection;
    list.BeginPass(pass);
    for (const Square& s : squares) {
        float x = static_cast<float>(s.spot % 10), y = static_cast<float>(s.spot / 10);
        Vector3 corners[4] = {{x, y, s.z}, {x, y + 1, s.z}, {x + 1, y + 1, s.z}, {x + 1, y, s.z}};
        list.AddQuad(DrawBatch{nullptr, false, s.fogged, 0, 0}, corners, {0, 0, 1, 1}, s.color);
    }
    return PassSnapshot::Take(list, 0);
}

const Matrix4x4 kFlat = Matrix4x4::Ortho(0, 10, 0, 10, -10, 10);

std::vector<Square> Spots(int first, int count) {
    std::vector<Square> s;
    for (int i = 0; i < count; ++i) s.push_back({first + i});
    return s;
}

struct ChangeCase {
    const char* what;
    std::vector<Square> before, after;
    bool told;                        // AddChanges could tell what changed
    std::vector<PixelRect> expected;  // the pixels of each dirty rectangle then, in any order
    Matrix4x4 afterView = kFlat;
};

std::vector<ChangeCase> Cases() {
    std::vector<Square> fifty = Spots(0, 50), faded = fifty;
    for (int i = 10; i < 40; ++i) faded[static_cast<size_t>(i)].color = {1, 1, 1, 0.25f};
    std::vector<Square> drifted = Spots(0, 3);
    for (Square& s : drifted) s.z = 4;
    std::vector<Square> born = Spots(1, 4);
    born.push_back({99});
    // Mist over a panel: one particle gone and two born while the panel's squares fade.
    std::vector<Square> mist{{.spot = 80, .fogged = true}, {.spot = 81, .fogged = true}};
    std::vector<Square> mistLater{
        {.spot = 81, .fogged = true}, {.spot = 95, .fogged = true}, {.spot = 97, .fogged = true}};
    mist.insert(mist.end(), fifty.begin() + 10, fifty.begin() + 40);
    mistLater.insert(mistLater.end(), faded.begin() + 10, faded.begin() + 40);
    return {
        {"the oldest gone, one born far away", Spots(0, 5), born, true, {SpotPixels(0), SpotPixels(99)}},
        {"nothing but depth that only clips", Spots(0, 3), drifted, true, {}},
        {"two that overlap change order: the one drawn over them both",
         {{0}, {0, 0, {1, 0, 0, 1}}},
         {{0, 0, {1, 0, 0, 1}}, {0}},
         true,
         {SpotPixels(0)}},
        {"many recoloured, as many as before", fifty, faded, true, {{0, 100, 1000, 300}}},
        {"particles come and go while a panel fades",
         mist,
         mistLater,
         true,
         {SpotPixels(80), SpotPixels(95), SpotPixels(97), {0, 100, 1000, 300}}},
        {"more come than can be followed: all, where they were and are",
         Spots(0, 10),
         Spots(30, 70),
         true,
         {{0, 0, 1000, 100}, {0, 300, 1000, 700}}},
        {"the camera moved", Spots(0, 3), Spots(0, 3), false, {}, Matrix4x4::Ortho(1, 11, 0, 10, -10, 10)},
    };
}

TEST(PassSnapshotTest, FindsTheTrianglesThatCameAndWent) {
    for (const ChangeCase& c : Cases()) {
        DirtyRegion dirty;
        bool told = Snap(c.after, c.afterView).AddChanges(Snap(c.before, kFlat), kScreen, dirty);
        EXPECT_EQ(told, c.told) << c.what;
        ASSERT_EQ(dirty.rects().size(), c.expected.size()) << c.what;
        for (const PixelRect& want : c.expected) {
            EXPECT_TRUE(std::any_of(dirty.rects().begin(), dirty.rects().end(),
                                    [&](const PixelRect& got) { return Fits(got, want); }))
                << c.what << ": " << want.x << "," << want.y;
        }
    }
}

}  // namespace
}  // namespace engine
