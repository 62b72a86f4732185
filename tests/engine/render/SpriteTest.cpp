/*
 * Checks that a sprite's bounds follow from its pixel rectangle, pivot and pixels per unit, and
 * that Sprite::Create refuses input it cannot use. The textures are blank, since only their size
 * and path matter here.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Four zero bytes a pixel. The path is set because the rejection test looks for it in the error
// text.
std::shared_ptr<Texture2D> Blank(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height,
                                               std::vector<uint8_t>(static_cast<size_t>(width * height * 4)));
    texture->path = "Textures/IC/TEST";
    return texture;
}

TEST(SpriteTest, BoundsAreTheRectInUnitsAroundThePivot) {
    // An item component: 120 pixels square, pivot 5 pixels in from the lower-left, 100 pixels a unit.
    auto component = Sprite::Create(Blank(128, 128), {0, 0, 120, 120}, {1.0f / 24, 1.0f / 24});
    Rect b = component->bounds();
    EXPECT_NEAR(b.min().x, -0.05f, 1e-6f);
    EXPECT_NEAR(b.min().y, -0.05f, 1e-6f);
    EXPECT_NEAR(b.max().x, 1.15f, 1e-6f);
    EXPECT_NEAR(b.max().y, 1.15f, 1e-6f);

    // 32 x 16 pixels at 16 a unit is 2 x 1 units, and the middle pivot puts the corner at (-1,
    // -0.5). The rectangle's place in the texture, x = 32, does not shift the bounds.
    auto centred = Sprite::Create(Blank(64, 32), {32, 0, 32, 16}, {0.5f, 0.5f}, 16);
    EXPECT_EQ(centred->bounds(), (Rect{-1, -0.5f, 2, 1}));
    auto topRight = Sprite::Create(Blank(64, 32), {0, 0, 64, 32}, {1, 1}, 32);
    EXPECT_EQ(topRight->bounds(), (Rect{-2, -1, 2, 1}));
}

TEST(SpriteTest, CreateRejectsRectanglesOutsideTheTextureAndBadScales) {
    struct Bad {
        Rect rect;
        float pixelsPerUnit;
    };
    // In order: one pixel too wide, starting left of the texture, ending at 60 + 5 = 65 of 64, no
    // width, and no scale.
    for (Bad bad : {Bad{{0, 0, 65, 32}, 100}, Bad{{-1, 0, 10, 10}, 100}, Bad{{60, 30, 5, 1}, 100},
                    Bad{{0, 0, 0, 10}, 100}, Bad{{0, 0, 10, 10}, 0}}) {
        try {
            Sprite::Create(Blank(64, 32), bad.rect, {0.5f, 0.5f}, bad.pixelsPerUnit);
            ADD_FAILURE() << "accepted rect x=" << bad.rect.x << " w=" << bad.rect.width;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("Textures/IC/TEST"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
