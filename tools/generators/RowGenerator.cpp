/*
 * Carries the shared run of the per-row generators: parse the folders, load the shape table, then
 * turn each row into a file through make. Exceptions from any of these later steps end in one
 * catch that prints the message and returns 1.
 */
#include "tools/generators/RowGenerator.h"

#include <fstream>
#include <iostream>

#include "tools/generators/GeneratorArgs.h"

namespace tools {

int GenerateOneFilePerRow(int argc, char** argv, const char* program, const std::filesystem::path& defaultOut,
                          const char* what, const std::function<GeneratedFile(const game::ShapeRow&)>& make) {
    auto args = ParseGeneratorArgs(argc, argv, program, defaultOut);
    // ParseGeneratorArgs has already printed the usage.
    if (!args)
        return 2;
    try {
        std::filesystem::create_directories(args->out);
        auto rows = game::LoadShapeTable(args->shapes);
        // Files are written as they are made, so an error in a later row leaves the earlier files
        // in place.
        for (const game::ShapeRow& row : rows) {
            GeneratedFile generated = make(row);
            std::filesystem::path file = args->out / generated.name;
            std::ofstream(file, std::ios::binary) << generated.text;
            if (!std::filesystem::exists(file))
                throw std::runtime_error("Cannot write " + file.string());
        }
        std::cout << "Wrote " << rows.size() << " " << what << " to " << args->out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace tools
