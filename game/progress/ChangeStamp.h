#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace game {

// The stamp of the last change of the record list. Only ever compared for equality, so it needs one
// second of resolution, UTC, and one text per second: "MM/dd/yyyy HH:mm:ss", the .NET invariant
// culture's general date and time form.
std::string FormatChangeStamp(std::chrono::system_clock::time_point time);

// The clock the stamp is taken from; an empty clock restores the system clock. For tests.
using StampClock = std::function<std::chrono::system_clock::time_point()>;
void SetChangeStampClock(StampClock clock);
std::chrono::system_clock::time_point ChangeStampNow();

}  // namespace game
