/*
 * Parses the shelf text into offers, splitting at each ';' and then at the last '=' of an entry.
 * Repeated items are not merged: "A=1;A=2" gives two offers.
 */
#include "game/solver/ShelfOffer.h"

#include <stdexcept>

namespace game {

namespace {
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
}  // namespace

std::vector<ShelfOffer> ParseShelf(const std::string& text) {
    std::vector<ShelfOffer> offers;
    size_t start = 0;
    // The test includes text.size() because a trailing ';' moves start there; substr then gives an
    // empty entry, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        std::string entry =
            Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!entry.empty()) {
            // Searching from the end lets a name contain '=': "A=B=2" is item "A=B" with count 2.
            size_t eq = entry.rfind('=');
            std::string name = eq == std::string::npos ? "" : Trim(entry.substr(0, eq));
            std::string count = eq == std::string::npos ? "" : Trim(entry.substr(eq + 1));
            size_t used = 0;
            int value = -1;
            try {
                value = std::stoi(count, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // `used` is where stoi stopped, so "3x" fails with 1 against a length of 2. Text that
            // stoi rejects leaves value at -1.
            if (name.empty() || count.empty() || used != count.size() || value < 0) {
                throw std::invalid_argument("shelf entry \"" + entry +
                                            "\": write ITEM NAME=COUNT with a count of 0 or more");
            }
            offers.push_back({name, value});
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return offers;
}

}  // namespace game
