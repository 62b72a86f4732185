// The game-services configuration ships in the content and is edited by hand: whatever bytes it
// holds must give identifiers the services accept, or a ServiceConfigError naming the file; never a
// crash, a hang or another exception (a number beyond a double, a key twice, deep nesting included).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/services/ServiceConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);
    try {
        const game::ServiceConfig config = game::ServiceConfig::Parse(json, "Services\\Game Services");
        if (config.savedGame.empty() || config.firstPlayLeaderboard.size() != 16 ||
            config.bestPlayLeaderboard.size() != 16)
            __builtin_trap();
        for (const auto& [name, id] : config.achievements) {
            if (id.size() != 16)
                __builtin_trap();
        }
    } catch (const game::ServiceConfigError& e) {
        if (std::string(e.what()).rfind("Services\\Game Services", 0) != 0)
            __builtin_trap();  // every refusal names the file
    }
    return 0;
}
