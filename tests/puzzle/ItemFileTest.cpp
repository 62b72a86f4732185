/*
 * Tests loading item files from a content folder and finding the item name in a prefab. A loaded
 * file is shared while someone holds it and carries names only; WithPictures gives grids with the
 * images filled in. Failures must come as exceptions whose text names the file or the prefab.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/puzzle/GridFileReader.h"
#include "game/puzzle/ItemFile.h"
#include "tests/support/TempDir.h"

namespace game::testing {
namespace {

using engine::testing::SourceDir;

class ItemFileTest : public ::testing::Test {
protected:
    // Sets the root anew for each test, which matters because one of them points it at a temporary
    // folder.
    void SetUp() override {
        engine::RegisterResourceTypes();
        engine::RegisterRenderTypes();
        engine::Resources::SetRoot(SourceDir() / "content");
    }
    void TearDown() override { engine::Resources::ClearCache(); }
};

TEST_F(ItemFileTest, ReadsEachFileOnceWhileItIsHeld) {
    auto first = ItemFile::Load("Circle Overall");
    EXPECT_EQ(ItemFile::Load("Circle Overall"), first);
    EXPECT_EQ(first->path, "Items/Circle Overall");
    const auto& size1 = first->grids[0].ICBPArray(0, 0).ICList;
    ASSERT_EQ(size1.size(), 4u);
    EXPECT_EQ(size1[0].ItemComponentName, "ARBL");
    EXPECT_EQ(size1[0].ItemComponentImage, nullptr) << "the shared grids hold names only";

    const ItemSizeGrids shown = first->WithPictures();
    ASSERT_NE(shown[0].ICBPArray(0, 0).ICList[0].ItemComponentImage, nullptr);
    EXPECT_EQ(shown[0].ICBPArray(0, 0).ICList[0].ItemComponentImage->path, "Textures/IC/ARBL");
}

TEST_F(ItemFileTest, AMissingOrBrokenFileIsAnErrorNamingIt) {
    try {
        ItemFile::Load("No Such Item");
        // FAIL records the failure and returns without throwing, so the handler below does not see
        // it.
        FAIL() << "a missing item file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no item file \"Items/No Such Item\""), std::string::npos)
            << e.what();
    }

    engine::testing::TempDir content;
    std::filesystem::create_directories(content.path() / "Items");
    std::ofstream(content.path() / "Items" / "Broken.txt", std::ios::binary) << "QUAD 1\n0000 LNAB\n";
    engine::Resources::SetRoot(content.path());
    try {
        ItemFile::Load("Broken");
        FAIL() << "a broken item file loaded";
    } catch (const GridFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Items/Broken line 1"), std::string::npos) << e.what();
    }
}

TEST(ItemNameOfTest, IsTheItemNameOfTheTemplatesShapeComponentAndNothingElse) {
    engine::Prefab named;
    named.path = "prefabs/Items/Round";
    // The component with the name stands second, so taking the first component would fail.
    named.root = nlohmann::json::parse(
        R"({"name": "Round", "components": [{"type": "AudioSource"}, {"type": "CircleColliderItem", "itemName": "Circle Overall"}]})");
    EXPECT_EQ(ItemNameOf(named), "Circle Overall");

    engine::Prefab unnamed;
    unnamed.path = "prefabs/Items/Round";
    unnamed.root =
        nlohmann::json::parse(R"({"name": "Round", "components": [{"type": "CircleColliderItem"}]})");
    try {
        ItemNameOf(unnamed);
        FAIL() << "the template's own name was taken for the item's";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"prefabs/Items/Round\" names no item"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace game::testing
