#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The marks the puzzle screen draws over items and on shelf slots: white strokes on transparency,
// MARK_SIZE pixels square, rows from the top (as PNG stores them).
//   "Delete": a cross; "Move": a four-way arrow; "Resize Rising", "Resize Falling": two-headed
//   diagonal arrows (lower left to upper right, upper left to lower right); "Resize Horizontal",
//   "Resize Vertical": two-headed straight arrows.
inline constexpr int MARK_SIZE = 64;
const std::vector<std::string>& MarkNames();
// Throws std::invalid_argument for a name not in MarkNames().
std::vector<uint8_t> DrawMark(const std::string& name);

}  // namespace tools
