/*
 * Collects log lines through a sink that lives as long as the object, with standard error switched
 * off meanwhile.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::testing {

LogCapture::LogCapture() : sink_(AddLogSink([this](const std::string& line) { lines_.push_back(line); })) {
    SetLogToStderr(false);
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it must be removed before lines_ is destroyed.
    RemoveLogSink(sink_);
    SetLogToStderr(true);
}

bool LogCapture::Contains(std::string_view part) const {
    return Count(part) > 0;
}

// Counts matching lines, not occurrences: a line holding the text twice counts once.
size_t LogCapture::Count(std::string_view part) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

}  // namespace engine::testing
