// UI text tables and the notice table share one reader, and a translator edits them by hand:
// whatever bytes they hold must give a table whose keys and texts can be shown and looked up, or a
// ContentTextError naming the line; never a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Utf8.h"
#include "game/ui/UITextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::UITextTable table{"UIText\\ENG\\Fuzz", {}};
    try {
        game::ReadUITextEntries(text, table);
    } catch (const game::ContentTextError&) {
    }
    // What was read, all of it or the entries before a bad one, is what the screen would show.
    for (const auto& [key, shown] : table.texts) {
        if (key.find(' ') != std::string::npos || key.find('\n') != std::string::npos ||
            shown.find("\\n") != std::string::npos || !engine::IsValidUtf8(key) ||
            !engine::IsValidUtf8(shown))
            __builtin_trap();
    }
    return 0;
}
