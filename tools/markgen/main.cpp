// quadview-markgen [--out DIR]
// Draws the handle and direction marks of the puzzle screen, one PNG per name.
#include <filesystem>
#include <iostream>
#include <string>

#include <stb_image_write.h>

#include "tools/markgen/MarkPicture.h"

namespace fs = std::filesystem;

// Takes an optional output folder, creates it if needed, then draws and saves the marks in the
// order of MarkNames. The exit code is 2 for a wrong argument and 1 at the first picture that
// cannot be written, which leaves the earlier ones on disk.
int main(int argc, char** argv) {
    fs::path out = fs::path(QV_SOURCE_DIR) / "content" / "Textures" / "Marks";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A final --out with no folder after it fails this test too and ends in the usage message.
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: quadview-markgen [--out DIR]\n";
            return 2;
        }
    }
    fs::create_directories(out);
    for (const std::string& name : tools::MarkNames()) {
        auto rgba = tools::DrawMark(name);
        fs::path file = out / (name + ".png");
        if (!stbi_write_png(file.string().c_str(), tools::MARK_SIZE, tools::MARK_SIZE, 4, rgba.data(),
                            tools::MARK_SIZE * 4)) {
            std::cerr << "Cannot write " << file << "\n";
            return 1;
        }
    }
    std::cout << "Wrote " << tools::MarkNames().size() << " marks to " << out.string() << "\n";
    return 0;
}
