/*
 * Measures the pictures on the shelf's slots by the pixels they draw, and checks their position,
 * size and proportions. DrawnBox maps the inked part of each piece's texture onto that piece's
 * rectangle and joins the results in one Box. BoxOf gives a slot's bounds in the same world
 * coordinates, so the two can be compared directly. Each test loads a scene first, because the
 * slots are read from the loaded shelf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/shelf/ItemShelf.h"
#include "game/shelf/SlotPicture.h"
#include "tests/input/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Starts inside out, with min above max, so the first point added sets both corners and no
// separate empty state is needed. A box that got no point keeps these extreme values.
struct Box {
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
    void Add(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// Uses the corners' extremes, so the box is axis-aligned even if the rectangle is not.
Box BoxOf(const engine::RectTransform& rect) {
    Box b;
    for (const auto& c : rect.GetWorldCorners()) b.Add(c.xy());
    return b;
}

// What a slot's picture draws, in world units: the drawn pixels of each piece over its rectangle.
Box DrawnBox(const engine::Transform& picture) {
    Box drawn;
    for (engine::Transform* piece : picture.children()) {
        const auto* image = piece->gameObject()->GetComponent<engine::Image>();
        const auto& texture = image->sprite()->texture();
        auto ink = InkOf(*texture);
        // A piece without ink adds nothing; its bare rectangle must not widen the box.
        if (!ink)
            continue;
        const Box r = BoxOf(*piece->gameObject()->rectTransform());
        // World units per texture pixel, with the whole texture stretched over the rectangle. A
        // 100 pixel wide texture on a rectangle 50 units wide gives 0.5, so ink from pixel 10 to
        // 90 spans 5 to 45 units from the left edge.
        const Vector2 perPixel{(r.max.x - r.min.x) / static_cast<float>(texture->width()),
                               (r.max.y - r.min.y) / static_cast<float>(texture->height())};
        drawn.Add({r.min.x + ink->min.x * perPixel.x, r.min.y + ink->min.y * perPixel.y});
        drawn.Add({r.min.x + ink->max.x * perPixel.x, r.min.y + ink->max.y * perPixel.y});
    }
    return drawn;
}

struct ShelfCase {
    const char* scene;
    int width;
    int height;
};

class SlotPictureTest : public StageTest, public ::testing::WithParamInterface<ShelfCase> {};

// Circles and triangles draw outside their grid points' cells; every picture still lies inside its
// slot, centred across it, above the bottom row that holds the growth mark and the count.
TEST_P(SlotPictureTest, EveryPictureFitsItsSlotCentred) {
    const ShelfCase& c = GetParam();
    Load(c.scene, c.width, c.height);
    const auto& slots = h.Require("Item Shelf").GetComponent<ItemShelf>()->itemOnShelfList;
    ASSERT_FALSE(slots.empty());
    for (size_t i = 0; i < slots.size(); ++i) {
        const ItemOnShelf* s = slots[i].get();
        const std::string label = std::string(c.scene) + " slot " + std::to_string(i);
        engine::Transform* picture = s->transform()->Find("Item Picture");
        ASSERT_NE(picture, nullptr) << label;
        ASSERT_NE(s->transform()->Find("Growth Mark"), nullptr) << label;
        const Box slotBox = BoxOf(*s->gameObject()->rectTransform());
        const Box drawn = DrawnBox(*picture);
        // The limits below are fractions of the slot's shorter side, so the same numbers hold at
        // every window size in the list.
        const float side = std::min(slotBox.max.x - slotBox.min.x, slotBox.max.y - slotBox.min.y);
        EXPECT_GE(drawn.min.x, slotBox.min.x) << label;
        EXPECT_LE(drawn.max.x, slotBox.max.x) << label;
        EXPECT_LE(drawn.max.y, slotBox.max.y) << label;
        // With a side of 100 units the picture must start at least 25 above the slot's lower edge.
        EXPECT_GE(drawn.min.y, slotBox.min.y + 0.25f * side) << label << ": above the bottom row";
        EXPECT_NEAR((drawn.min.x + drawn.max.x) / 2, (slotBox.min.x + slotBox.max.x) / 2, 0.01f * side)
            << label;
        // Compares the longer extent, so bars and squares share one rule: 55 to 57 units for a
        // side of 100. It also catches a picture that draws nothing, whose inside-out box would
        // pass the edge checks above.
        EXPECT_NEAR(std::max(drawn.max.x - drawn.min.x, drawn.max.y - drawn.min.y), 0.56f * side,
                    0.01f * side)
            << label << ": as large as the others";
    }
}

// Items that grow one way are squares at size 1, like their overall twins: their pictures show the
// shape they grow into, a bar along the way they grow.
TEST_F(StageTest, ABarsSlotPictureShowsABar) {
    Load("Puzzle Sandbox", 540, 960);
    const std::map<std::string, float> widthPerHeight = {
        {"Rectangle Overall", 1.0f}, {"Rectangle Horizontal", 2.0f}, {"Rectangle Vertical", 0.5f}};
    size_t seen = 0;
    for (const auto& slot : h.Require("Item Shelf").GetComponent<ItemShelf>()->itemOnShelfList) {
        // Slots are matched by object name; those of other shapes are skipped.
        const auto expected = widthPerHeight.find(slot->gameObject()->name);
        if (expected == widthPerHeight.end())
            continue;
        ++seen;
        const Box drawn = DrawnBox(*slot->transform()->Find("Item Picture"));
        // The tolerance is a tenth of the expected ratio: 1.8 to 2.2 for the horizontal bar, 0.45
        // to 0.55 for the vertical one.
        EXPECT_NEAR((drawn.max.x - drawn.min.x) / (drawn.max.y - drawn.min.y), expected->second,
                    0.1f * expected->second)
            << expected->first;
    }
    // Without this count the test would pass on a shelf where no name matched and the loop
    // compared nothing.
    EXPECT_EQ(seen, widthPerHeight.size()) << "the sandbox's shelf offers the three rectangles";
}

INSTANTIATE_TEST_SUITE_P(Shelves, SlotPictureTest,
                         ::testing::Values(ShelfCase{"Puzzle Sandbox", 1080, 1920},
                                           ShelfCase{"Puzzle Sandbox", 540, 960},
                                           ShelfCase{"Stage101", 540, 960}, ShelfCase{"Stage102", 540, 960},
                                           ShelfCase{"Stage103", 360, 640}),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique. The width tells the two sandbox cases apart,
                             // as in Puzzle_Sandbox_1080; a new case with the same scene and width
                             // would clash.
                             std::string n = std::string(p.param.scene) + "_" + std::to_string(p.param.width);
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
}  // namespace game::testing
