#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/records/StageInfo.h"
#include "game/records/StageInfoPackage.h"

namespace game {

// A value the game keeps as text: the Base64 form of the stream the .NET binary formatter writes for
// it. The record list and the language, effects and volume settings live in the preference store
// this way; the package is the cloud saved game.
using StoredValue = std::variant<std::vector<StageInfo>, StageInfoPackage, std::string, float>;

// The alternatives of StoredValue, in order.
enum class StoredKind { RECORD_LIST, PACKAGE, STRING, FLOAT };
std::string ToString(StoredKind kind);

template <typename T>
constexpr StoredKind KindOf() {
    if constexpr (std::is_same_v<T, std::vector<StageInfo>>) {
        return StoredKind::RECORD_LIST;
    } else if constexpr (std::is_same_v<T, StageInfoPackage>) {
        return StoredKind::PACKAGE;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return StoredKind::STRING;
    } else {
        static_assert(std::is_same_v<T, float>, "not a kind of stored value");
        return StoredKind::FLOAT;
    }
}

// The formatter's whole working buffer: the stream, then zeros up to the buffer's capacity.
std::vector<std::uint8_t> SerializeStoredValue(const StoredValue& value);

// Reads the stream up to its MessageEnd. With `expected`, a root of another kind is an error that names
// both. Throws nrbf::NrbfError for any stream it cannot read as a stored value.
StoredValue DeserializeStoredValue(std::span<const std::uint8_t> bytes,
                                   std::optional<StoredKind> expected = std::nullopt);

std::string EncodeStoredText(const StoredValue& value);
// Throws Base64Error or nrbf::NrbfError; both are std::runtime_error.
StoredValue DecodeStoredText(std::string_view text, std::optional<StoredKind> expected = std::nullopt);

template <typename T>
T DecodeStoredTextAs(std::string_view text) {
    return std::get<T>(DecodeStoredText(text, KindOf<T>()));
}

}  // namespace game
