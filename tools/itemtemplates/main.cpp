// quadview-itemtemplates [--shapes DIR] [--out DIR]
// Writes one item template (prefab) per name row of the shape definitions.
#include <filesystem>

#include "game/shapes/ShapeTable.h"
#include "tools/generators/RowGenerator.h"
#include "tools/itemtemplates/ItemTemplateJson.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    return tools::GenerateOneFilePerRow(
        argc, argv, "quadview-itemtemplates", fs::path(QV_SOURCE_DIR) / "content" / "prefabs" / "Items",
        "item templates", [](const game::ShapeRow& row) -> tools::GeneratedFile {
            return {row.name + ".json", tools::ItemTemplateJson(row).dump(2) + "\n"};
        });
}
