#pragma once

#include <string>
#include <vector>

namespace game {

// What a stage's shelf offers: items and their copies, in shelf order.
struct ShelfOffer {
    std::string item;
    int count = 0;
};

// "Rectangle Overall=3;Circle Overall=1" (spaces around names are trimmed; a trailing ';' is fine).
// Throws std::invalid_argument naming the entry and the fix.
std::vector<ShelfOffer> ParseShelf(const std::string& text);

}  // namespace game
