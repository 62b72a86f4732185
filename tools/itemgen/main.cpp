// quadview-itemgen [--shapes DIR] [--out DIR]
// Writes one item file per name row of the shape definitions.
#include <filesystem>

#include "game/shapes/ShapeTable.h"
#include "tools/generators/RowGenerator.h"
#include "tools/itemgen/ItemFileText.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    return tools::GenerateOneFilePerRow(argc, argv, "quadview-itemgen",
                                        fs::path(QV_SOURCE_DIR) / "content" / "Items", "item files",
                                        [](const game::ShapeRow& row) -> tools::GeneratedFile {
                                            return {row.name + ".txt", tools::ItemFileText(row)};
                                        });
}
