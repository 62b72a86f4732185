/*
 * Checks the way from PNG bytes to a texture, and from a content path to a texture or sprite. Most
 * of it runs on one tiny picture encoded in memory, whose pixels differ enough to reveal a flipped
 * or shifted row. Damaged, oversized and wrongly sized input must end in an exception, and for
 * files the message names the source.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// A 3 x 2 PNG whose top row is red, green, blue and whose bottom row is white, black, half-clear grey.
std::string MakePng() {
    const std::vector<uint8_t> topFirst{255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
    std::string bytes;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches the string
    // through the context pointer.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &bytes, 3, 2, 4, topFirst.data(), 3 * 4);
    return bytes;
}

// Four bytes of the pixel at column x, row y, counting rows in stored order: in the 3 wide picture
// (2, 1) starts at byte (1 * 3 + 2) * 4 = 20.
std::vector<uint8_t> PixelAt(const Texture2D& t, int x, int y) {
    auto at = t.pixels().begin() + (y * t.width() + x) * 4;
    return {at, at + 4};
}

TEST(Texture2DTest, DecodesAPngWithRowZeroAtTheBottom) {
    auto texture = Texture2D::Decode(MakePng(), "small.png");
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(PixelAt(*texture, 0, 0), (std::vector<uint8_t>{255, 255, 255, 255}));
    // The half-clear grey comes back as it was written, so decoding does not multiply colour by
    // alpha.
    EXPECT_EQ(PixelAt(*texture, 2, 0), (std::vector<uint8_t>{128, 128, 128, 128}));
    EXPECT_EQ(PixelAt(*texture, 0, 1), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*texture, 2, 1), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST(Texture2DTest, BrokenFilesAndSizesAreErrorsNamingTheSource) {
    std::string png = MakePng();
    for (const std::string& bytes :
         {std::string("not a picture"), png.substr(0, png.size() / 2), std::string()}) {
        try {
            Texture2D::Decode(bytes, "Textures/broken.png");
            ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("Textures/broken.png"), std::string::npos) << e.what();
        }
    }
    // A small file whose header claims 16384 x 16384 would cost a gigabyte to decode.
    std::string huge = png;
    // In a PNG the width is at byte 16 and the height at byte 20, high byte first, so 00 00 40 00
    // reads as 16384. The explicit length 4 is needed because the text starts with a zero byte.
    for (int at : {16, 20}) huge.replace(static_cast<size_t>(at), 4, std::string("\0\0\x40\0", 4));
    try {
        Texture2D::Decode(huge, "Textures/huge.png");
        ADD_FAILURE() << "decoded a picture larger than a texture may be";
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(),
                     "Image Textures/huge.png declares 16384 x 16384 pixels, more than the 8192 x 8192 a "
                     "texture may have");
    }
    // 2 x 2 pixels need 16 bytes; 15 is one short.
    EXPECT_THROW(Texture2D(2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 2, {}), std::invalid_argument);
}

TEST(Texture2DTest, ContentPicturesLoadAsTexturesOrAsWholeSprites) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    const fs::path& root = dir.path();
    fs::create_directories(root / "Textures" / "IC");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Textures" / "IC" / "ABCD.png", std::ios::binary) << MakePng();
    RegisterRenderTypes();
    Resources::SetRoot(root);

    // Backslashes are accepted, but the path kept on the texture has forward slashes and no
    // extension.
    auto texture = Resources::Load<Texture2D>("Textures\\IC\\ABCD");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->path, "Textures/IC/ABCD");
    auto sprite = Resources::Load<Sprite>("Textures/IC/ABCD");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "ABCD");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 3, 2}));
    // 3 x 2 pixels at 100 a unit around a centred pivot.
    EXPECT_EQ(sprite->bounds(), (Rect{-0.015f, -0.01f, 0.03f, 0.02f}));
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/IC/NONE"), nullptr);
    // The cache is static, so without this the pictures would stay in it after the directory and
    // test are gone.
    Resources::ClearCache();
}

}  // namespace
}  // namespace engine
