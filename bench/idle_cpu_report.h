#pragma once

#include <functional>

namespace bench {

// The child side of idle_cpu: what a measured process prints on standard output, one fact a line.

// Seconds on the system-wide monotonic clock, comparable between processes.
double SteadySeconds();
// "first_frame T": the first frame was presented at T (SteadySeconds).
void ReportFirstFrame(double presentedAt);
// Runs `frame` for a second to settle, then for `seconds`, and prints
// "cpu C wall W rss_kb R": CPU seconds of every thread of the process over the measured part, its
// length, and the resident memory at its end.
void MeasureLoop(double seconds, const std::function<void()>& frame);

}  // namespace bench
