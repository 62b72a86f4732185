// Script and hint files are a writer's text: whatever bytes they hold must give lines the script
// display can show to their end, or a ContentTextError naming the line; never a crash, a hang or
// another exception. The first byte picks the format ('0' a script, '1' a hint file), the rest is
// the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/common/ContentText.h"
#include "game/stage/ScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool hints = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> lines;
    try {
        lines = hints ? game::ParseHintText(text, "Scripts\\ENG\\Fuzz Hint")
                      : game::ParseScriptText(text, "Scripts\\ENG\\Fuzz");
    } catch (const game::ContentTextError&) {
        return 0;
    }
    if (lines.empty())
        __builtin_trap();
    bool open = false;
    for (const std::string& line : lines) {
        if (!engine::IsValidUtf8(line) || line.find('\n') != std::string::npos)
            __builtin_trap();
        if (hints && game::IsEventMarkerLine(line))
            __builtin_trap();  // a hint the display would end before showing it
        if (game::IsEventMarkerLine(line))
            open = game::IsEventStartLine(line);
    }
    // A script that reads ends on a line to show, with every event block closed.
    if (!hints && (game::IsEventMarkerLine(lines.back()) || open))
        __builtin_trap();
    return 0;
}
