// quadview-itemtemplates [--shapes DIR] [--out DIR]
// Writes one item template (prefab) per name row of the shape definitions.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/itemtemplates/ItemTemplateJson.h"
#include "tools/shapes/ShapeTable.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path shapes = fs::path(QV_SOURCE_DIR) / "content-src" / "shapes";
    fs::path out = fs::path(QV_SOURCE_DIR) / "content" / "prefabs" / "Items";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--shapes" && i + 1 < argc) {
            shapes = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: quadview-itemtemplates [--shapes DIR] [--out DIR]\n";
            return 2;
        }
    }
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
