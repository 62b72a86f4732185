#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/puzzle/ItemComponentCoombination.h"

namespace engine {
class Texture2D;
}

namespace game {

// The two grid file formats. They share one grammar and differ in the section word and in which
// grid a section number selects:
//   stage goal file "Stages\<stage>": "QUAD n" selects goal grid n (0, 1, 2 = worlds 2, 3, 4)
//   item file "Items\<item>":         "SIZE n" selects size grid n - 1 (sizes 1..5)
// A data line "xxyy NAME NAME..." appends components to cell [xx, yy] of the current grid.
enum class GridFileKind { STAGE, ITEM };

// A grid file that cannot be read. what() starts with the error's kind ("Wrong format",
// "Argument out of range", "Index out of range") and names the content path, line and value.
class GridFileError : public std::runtime_error {
public:
    enum class Kind { WRONG_FORMAT, ARGUMENT_OUT_OF_RANGE, INDEX_OUT_OF_RANGE };

    GridFileError(Kind kind, const std::string& path, int line, const std::string& value,
                  const std::string& detail);

    Kind kind;
    int line;  // 1-based
};

class GridFileReader {
public:
    // The texture of a component name, or null when there is none.
    using TextureLookup = std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)>;

    // Fills `grids` (3 for a stage, 5 for an item) from the file's text; `path` names the file in
    // errors. Loading stops at the first bad line; what came before it stays in the grids. A UTF-8
    // byte-order mark is skipped; a text with nothing else is no file at all and gives false.
    static bool Read(std::string_view text, GridFileKind kind, std::span<ItemComponentCoombination> grids,
                     const std::string& path, const TextureLookup& textures);

    // The texture resource "Textures\IC\" + name: null when absent, an error when of another kind.
    static std::shared_ptr<engine::Texture2D> LoadComponentTexture(const std::string& name);
};

}  // namespace game
