#pragma once

#include <nlohmann/json.hpp>

#include "game/storedvalue/StoredValue.h"

namespace tools {

// The readable form of stored values: a record list is an array of objects with the seven field names
// in declaration order, a package {"stageInfoList": [...], "latestUpdateTime": "..."}, a string a
// JSON string, a float a number, or "NaN", "Infinity" or "-Infinity" when it is not finite.
nlohmann::ordered_json ToJson(const game::StoredValue& value);

// JSON text read as FromJson wants it: a decimal number becomes the float nearest to the decimal
// itself (not to the double nearest to it), so every decimal that rounds to a finite float is one.
nlohmann::ordered_json ParseStoredValueJson(const std::string& text);

// The inverse, for the kind named. Fields a record omits keep a new record's zero values; unknown
// fields, wrong types and integers outside 32 bits throw std::runtime_error naming the place.
game::StoredValue FromJson(game::StoredKind kind, const nlohmann::ordered_json& json);

}  // namespace tools
