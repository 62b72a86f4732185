#pragma once

#include <cstdint>
#include <string>

namespace game {

// Times as the game writes them, in every language: whole units, truncated toward zero, never
// rounded (125.7 s is "2m 5s").
std::string MinSecText(float seconds);        // "2m 5s"; a negative time is "0m 0s"
std::string HourMinSecText(int64_t seconds);  // "1h 2m 5s"

}  // namespace game
