#pragma once

#include <functional>
#include <vector>

namespace engine {

// Runs the program's frames from the browser's animation frames, at Application::targetFrameRate
// (every animation frame when it is -1): an animation frame between two due frames runs nothing
// and so presents nothing. Takes the browser's back button as the back key, as Escape is.
namespace BrowserMainLoop {

// Returns at once; `frame` runs from then on, from the browser's event loop.
void Run(std::function<void()> frame);
// The start times (seconds) of the frames run last, oldest first: for pacing measurements.
const std::vector<double>& recentFrameStarts();

}  // namespace BrowserMainLoop

}  // namespace engine
