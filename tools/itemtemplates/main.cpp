// quadview-itemtemplates [--shapes DIR] [--out DIR]
// Writes one item template (prefab) per name row of the shape definitions.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/itemtemplates/ItemTemplateJson.h"
#include "tools/shapes/GeneratorArgs.h"
#include "tools/shapes/ShapeTable.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    auto args = tools::ParseGeneratorArgs(argc, argv, "quadview-itemtemplates",
                                          fs::path(QV_SOURCE_DIR) / "content" / "prefabs" / "Items");
    if (!args)
        return 2;
    const fs::path& shapes = args->shapes;
    const fs::path& out = args->out;
    try {
        fs::create_directories(out);
        auto rows = tools::LoadShapeTable(shapes);
        for (const tools::ShapeRow& row : rows) {
            fs::path file = out / (row.name + ".json");
            std::ofstream(file, std::ios::binary) << tools::ItemTemplateJson(row).dump(2) << "\n";
            if (!fs::exists(file))
                throw std::runtime_error("Cannot write " + file.string());
        }
        std::cout << "Wrote " << rows.size() << " item templates to " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
