// Stored texts come from the preference file and the cloud saved game: whatever bytes they hold must
// give a value or an error, never a crash, a hang or an allocation the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/storedvalue/Base64.h"
#include "game/storedvalue/NrbfRecords.h"
#include "game/storedvalue/StoredValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::StoredValue value;
    try {
        value = game::DecodeStoredText(text);
    } catch (const game::Base64Error&) {
        return 0;
    } catch (const game::nrbf::NrbfError&) {
        return 0;
    }
    // Any other exception (std::bad_alloc, std::out_of_range, ...) escapes and is reported as a crash.
    // Reading loses nothing the writer keeps: what was read stores, reads and stores again the same.
    const std::string stored = game::EncodeStoredText(value);
    if (game::EncodeStoredText(game::DecodeStoredText(stored)) != stored) {
        __builtin_trap();
    }
    return 0;
}
