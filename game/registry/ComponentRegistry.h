#pragma once

namespace game {

// Makes every game component type known to scene files (the one list of them), and names the
// run-wide services that the lower floors reach through their seams: the frame-rate manager, the
// notification banner and the scene loading cover.
void RegisterGameTypes();

}  // namespace game
