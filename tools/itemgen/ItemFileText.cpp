/*
 * Builds an item file's text size by size from the outline pieces of a shape row.
 */
#include "tools/itemgen/ItemFileText.h"

#include <cstdio>

#include "game/shapes/OutlinePieces.h"

namespace tools {

std::string ItemFileText(const game::ShapeRow& row) {
    std::string text;
    for (int size = 1; size <= 5; ++size) {
        text += "SIZE " + std::to_string(size) + "\n";
        for (const auto& [point, pieces] : game::OutlinePiecesAt(row, size)) {
            char cell[8];
            // Two digits per coordinate keep the point four characters wide: (5, 10) becomes
            // "0510".
            std::snprintf(cell, sizeof cell, "%02d%02d", point.first, point.second);
            text += cell;
            for (const std::string& name : pieces) text += " " + name;
            text += "\n";
        }
    }
    return text;
}

}  // namespace tools
