#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Whether a number read from a file can be a float: it rounds to a finite one, since a cast of
// anything larger is undefined and 1e39 or 1e400 would otherwise arrive as infinity. The limit is
// the midpoint between the largest float and 2^128: everything below rounds to at most the largest
// float (whose shortest text, 3.4028235e38, lies above it), the midpoint itself rounds to even, up.
inline bool FitsFloat(double value) {
    constexpr double ROUNDING_LIMIT = 0x1.ffffffp127;
    static_assert(ROUNDING_LIMIT > static_cast<double>(std::numeric_limits<float>::max()));
    return std::isfinite(value) && std::fabs(value) < ROUNDING_LIMIT;
}

}  // namespace engine
