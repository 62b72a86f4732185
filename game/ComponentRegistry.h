#pragma once

namespace game {

// Makes every game component type known to scene files: the one list of them.
void RegisterGameTypes();

}  // namespace game
