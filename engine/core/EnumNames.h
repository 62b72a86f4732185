#pragma once

#include <array>
#include <string_view>

namespace engine {

// Scene files write enums by name. Specialise for each reflected enum, names in value order from 0:
//   template <> struct EnumNames<FramerateMode> {
//       static constexpr std::array<std::string_view, 4> names{"OPTIMIZED", "BALANCED", "SMOOTH", "DEFAULT"};
//   };
template <typename E>
struct EnumNames;

}  // namespace engine
