/*
 * Sends each line to standard error, unless silenced, and then to the sinks in the order they were
 * added. LogError also holds on to the first error until ClearErrors.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    LogSink sink;
};
std::vector<SinkEntry>& Sinks() {
    // Built on first use, so logging already works while other files' statics are being
    // initialised.
    static std::vector<SinkEntry> sinks;
    return sinks;
}
bool& ToStderr() {
    static bool enabled = true;
    return enabled;
}
int nextSinkId = 1;
std::string& firstError() {
    static std::string line;
    return line;
}
}  // namespace

void LogError(const std::string& line) {
    // Empty text stands for "no error yet", so an empty error line is stored as a placeholder.
    if (firstError().empty())
        firstError() = line.empty() ? "(an empty error line)" : line;
    Log(line);
}

const std::string& FirstError() {
    return firstError();
}

void ClearErrors() {
    firstError().clear();
}

void Log(const std::string& line) {
    if (ToStderr()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Copy: a sink may remove itself while being called.
    auto sinks = Sinks();
    // A sink added during this loop first hears the next line.
    for (auto& s : sinks) s.sink(line);
}

int AddLogSink(LogSink sink) {
    int id = nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void RemoveLogSink(int id) {
    std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void SetLogToStderr(bool enabled) {
    ToStderr() = enabled;
}

}  // namespace engine
