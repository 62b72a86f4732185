#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Whether a number read from a file can be a float: finite and within float's range, since a cast
// of anything larger is undefined and 1e39 or 1e400 would otherwise arrive as infinity.
inline bool FitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace engine
