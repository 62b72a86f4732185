// Stage goal files and item files are text a designer writes: whatever bytes they hold must fill the
// grids or give a GridFileError naming the line, never crash, hang or throw anything else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/puzzle/GridFileReader.h"
#include "game/puzzle/GridGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the format, the rest is the file.
    const auto kind = data[0] & 1 ? game::GridFileKind::ITEM : game::GridFileKind::STAGE;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::array<game::ItemComponentCoombination, 5> grids;
    const std::size_t count = kind == game::GridFileKind::ITEM ? 5 : 3;
    try {
        game::GridFileReader::Read(text, kind, std::span(grids.data(), count), "Fuzz", nullptr);
    } catch (const game::GridFileError&) {
    }
    return 0;
}
