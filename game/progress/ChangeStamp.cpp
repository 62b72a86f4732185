/*
 * Formats a time as text and supplies the current time from a clock that can be replaced.
 */
#include "game/progress/ChangeStamp.h"

#include <cstdio>

namespace game {
namespace {

StampClock& Clock() {
    static StampClock clock;
    return clock;
}

}  // namespace

std::string FormatChangeStamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Floor rounds toward the earlier second and day, so the time of day is not negative even
    // before the epoch.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss clock(seconds - day);
    char text[32];
    // The month comes before the day, and the time is UTC, with no time zone applied.
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Setting an empty clock brings the system clock back.
void SetChangeStampClock(StampClock clock) {
    Clock() = std::move(clock);
}

std::chrono::system_clock::time_point ChangeStampNow() {
    return Clock() ? Clock()() : std::chrono::system_clock::now();
}

}  // namespace game
