// quadview-icgen [--shapes DIR] [--out DIR]
// Draws the picture of every component that the shape definitions use, one PNG per name.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <stb_image_write.h>

#include "game/shapes/OutlinePieces.h"
#include "game/shapes/ShapeTable.h"
#include "tools/generators/GeneratorArgs.h"
#include "tools/icgen/ComponentPicture.h"

namespace fs = std::filesystem;

// Gathers all names before drawing, so a component shared by several shapes or sizes is drawn
// once. Returns 2 for a bad command line and 1 for any later failure.
int main(int argc, char** argv) {
    auto args = tools::ParseGeneratorArgs(argc, argv, "quadview-icgen",
                                          fs::path(QV_SOURCE_DIR) / "content" / "Textures" / "IC");
    if (!args)
        return 2;
    const fs::path& shapes = args->shapes;
    const fs::path& out = args->out;
    try {
        std::set<std::string> names;
        for (const game::ShapeRow& row : game::LoadShapeTable(shapes)) {
            // The same sizes 1 to 5 that ItemFileText writes, so each component named in an item
            // file made from these shapes gets a picture.
            for (int size = 1; size <= 5; ++size) {
                for (const auto& [point, pieces] : game::OutlinePiecesAt(row, size))
                    names.insert(pieces.begin(), pieces.end());
            }
        }
        fs::create_directories(out);
        for (const std::string& name : names) {
            auto rgba = tools::DrawComponentPicture(name);
            fs::path file = out / (name + ".png");
            // Four channels per pixel, so a row is PICTURE_SIZE * 4 bytes, matching the buffer
            // from DrawComponentPicture. The call returns 0 on failure; the run then stops, and
            // pictures already written stay.
            if (!stbi_write_png(file.string().c_str(), tools::PICTURE_SIZE, tools::PICTURE_SIZE, 4,
                                rgba.data(), tools::PICTURE_SIZE * 4)) {
                std::cerr << "Cannot write " << file << "\n";
                return 1;
            }
        }
        std::cout << "Wrote " << names.size() << " component pictures to " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
