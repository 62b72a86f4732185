// quadview-itemgen [--shapes DIR] [--out DIR]
// Writes one item file per name row of the shape definitions.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/itemgen/ItemFileText.h"
#include "tools/shapes/GeneratorArgs.h"
#include "tools/shapes/ShapeTable.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    auto args = tools::ParseGeneratorArgs(argc, argv, "quadview-itemgen",
                                          fs::path(QV_SOURCE_DIR) / "content" / "Items");
    if (!args)
        return 2;
    const fs::path& shapes = args->shapes;
    const fs::path& out = args->out;
    try {
        fs::create_directories(out);
        auto rows = tools::LoadShapeTable(shapes);
        for (const tools::ShapeRow& row : rows) {
            fs::path file = out / (row.name + ".txt");
            std::ofstream(file, std::ios::binary) << tools::ItemFileText(row);
            if (!fs::exists(file))
                throw std::runtime_error("Cannot write " + file.string());
        }
        std::cout << "Wrote " << rows.size() << " item files to " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
