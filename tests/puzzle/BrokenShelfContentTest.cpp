// Shelf content that used to crash the game: each case is a load error in the log, the slot that
// could not set up gets no more callbacks, and the frames after it run on.
#include <gtest/gtest.h>

#include <fstream>

#include "game/registry/ComponentRegistry.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::TempDir;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A slot whose fields are `slotFields`, with the count text its Awake asks for.
std::string SlotScene(const std::string& slotFields) {
    return R"({"kind": "scene", "objects": [{"name": "Slot", "rectTransform": {},
        "components": [{"type": "ItemOnShelf")" +
           slotFields + R"(}],
        "children": [{"name": "Item Count Text", "rectTransform": {}, "components": [{"type": "Text"}]}]}]})";
}

TEST(BrokenShelfContent, EachCaseIsOneErrorLineAndNoCrash) {
    struct Case {
        const char* name;
        std::string slotFields;
        std::string error;
    };
    const Case cases[] = {
        {"a slot without its template", "",
         "Exception in Awake of Slot (ItemOnShelf): Slot (ItemOnShelf): targetItemObject is not set; name "
         "the item "
         "template in the slot"},
        {"an item template with a plain transform", R"(, "targetItemObject": "prefabs/Plain")",
         "Exception in Awake of Slot (ItemOnShelf): Slot (ItemOnShelf): the item template prefabs/Plain has "
         "a plain "
         "transform at its root; an item needs a rectTransform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir content;
        Write(content.path() / "Scenes/Shelf.json", SlotScene(c.slotFields));
        Write(content.path() / "prefabs/Plain.json",
              R"({"kind": "prefab", "root": {"name": "Plain", "transform": {}}})");
        RegisterGameTypes();
        EngineHarness h(content.path());
        h.LoadScene("Shelf");
        h.Step(3);
        EXPECT_EQ(h.log.Count(c.error), 1u);
        EXPECT_EQ(h.log.Count("Slot (ItemOnShelf): Awake failed, so it gets no further callbacks"), 1u);
        EXPECT_FALSE(h.log.Contains("Exception in Start")) << "Start never ran on the half-set-up slot";
        std::printf("%s: %s\n", c.name, c.error.c_str());
    }
}

}  // namespace
}  // namespace game
