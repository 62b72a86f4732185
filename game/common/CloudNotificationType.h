/*
 * Two enums for a notice's kind and length, each paired with a table of its enumerators' names; a
 * table's entry i must stay the name of value i.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class CloudNotificationType { POSITIVE = 0, IDLE = 1, NEGATIVE = 2 };
enum class CloudNotificationLength { NORMAL = 0, LONG = 1, LONGER = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::CloudNotificationType> {
    static constexpr std::array<std::string_view, 3> names{"POSITIVE", "IDLE", "NEGATIVE"};
};
template <>
struct engine::EnumNames<game::CloudNotificationLength> {
    static constexpr std::array<std::string_view, 3> names{"NORMAL", "LONG", "LONGER"};
};
