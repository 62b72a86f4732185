/*
 * Joins the serialized stream to its Base64 text form in both directions, and names the stored
 * kinds for messages.
 */
#include "game/storedvalue/StoredValue.h"

#include "game/storedvalue/Base64.h"

namespace game {

std::string ToString(StoredKind kind) {
    switch (kind) {
        case StoredKind::RECORD_LIST:
            return "a record list";
        case StoredKind::PACKAGE:
            return "a record package";
        case StoredKind::STRING:
            return "a string";
        case StoredKind::FLOAT:
            return "a float";
    }
    // Reached only by a number outside the enumerators that was cast to StoredKind: 7 gives "kind
    // 7".
    return "kind " + std::to_string(static_cast<int>(kind));
}

std::string EncodeStoredText(const StoredValue& value) {
    return Base64Encode(SerializeStoredValue(value));
}

StoredValue DecodeStoredText(std::string_view text, std::optional<StoredKind> expected) {
    return DeserializeStoredValue(Base64Decode(text), expected);
}

}  // namespace game
