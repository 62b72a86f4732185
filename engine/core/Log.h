#pragma once

#include <functional>
#include <string>

namespace engine {

// Plain log lines without levels. Lines go to standard error and to every sink; tests add a sink to
// read what the game said.
void Log(const std::string& line);

// A line about something that went wrong (broken content, a callback that threw). Logged like any
// line; the first one of the run is kept for a strict run to report.
void LogError(const std::string& line);
// The first error logged since the last ClearErrors, or "" when none was.
const std::string& FirstError();
void ClearErrors();

using LogSink = std::function<void(const std::string&)>;
// Returns an id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// Silences standard error (sinks still receive every line): for tests and tools that print their own.
void SetLogToStderr(bool enabled);

}  // namespace engine
