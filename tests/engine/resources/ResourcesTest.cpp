/*
 * Loads text resources from a temporary content folder and checks which paths may name one. The
 * fixture builds a fresh tree for each test, with files that must stay unreachable placed beside
 * the content folder or behind a link leading out of it. Resources is a shared, static root and
 * cache, so teardown clears the cache before the next test points it at another folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterResourceTypes();
        Write("Stages/Stage101.txt", "goal");
        Write("Textures/IC/ABCD.png", "not really a png");
        std::filesystem::create_directories(outside.path() / "secret");
        // Lands next to the content folder, not in it, so "../outside" names a real file and its
        // refusal is not mere absence.
        Write("../outside.txt", "");
        std::ofstream(outside.path() / "secret" / "key.txt") << "secret";
        std::filesystem::create_symlink(outside.path() / "secret", root() / "Linked");
        Resources::SetRoot(root());
    }
    void TearDown() override { Resources::ClearCache(); }

    std::filesystem::path root() const { return dir.path() / "content"; }
    void Write(const std::string& rel, const std::string& text) {
        auto file = root() / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    TempDir dir;
    TempDir outside;
};

TEST_F(Loading, TextByEitherSeparatorWithoutExtension) {
    auto a = Resources::Load<TextAsset>("Stages\\Stage101");
    auto b = Resources::Load<TextAsset>("Stages/Stage101");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "goal");
    EXPECT_EQ(a, b) << "one copy while it is held";
    EXPECT_EQ(a->path, "Stages/Stage101");
}

TEST_F(Loading, AbsentIsNoneAndAnotherKindIsAnError) {
    EXPECT_EQ(Resources::Load<TextAsset>("Stages/Stage999"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Nowhere/At/All"), nullptr);
    try {
        // A file of that name exists but is a .png, so the load throws where an absent name gives
        // nullptr.
        Resources::Load<TextAsset>("Textures\\IC\\ABCD");
        FAIL();
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(), "Resource \"Textures\\IC\\ABCD\" is ABCD.png, not a text");
    }
}

TEST_F(Loading, NoPathLeavesTheContentRoot) {
    for (const char* path : {"../outside", "Stages/../../outside", "/etc/passwd", "..\\outside",
                             "C:\\Windows\\x", "Linked/key"}) {
        SCOPED_TRACE(path);
        try {
            Resources::Load<TextAsset>(path);
            FAIL() << "loaded";
        } catch (const ResourceError& e) {
            // The error must quote the path as the caller spelled it, backslashes included.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine::testing
