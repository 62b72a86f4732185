#pragma once

#include <string>

namespace game {

// The preference that chooses the game services of the next start: the shared server's URL, or
// absent (or "") for this device's own. The settings' sign-in row sets it; --services-url wins.
inline const std::string SERVICES_URL = "SERVICES_URL";

}  // namespace game
