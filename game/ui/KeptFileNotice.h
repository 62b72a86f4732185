#pragma once

namespace game {

// Tells the player, once per file, that a damaged progress file was kept aside and the game began a
// new one: a log line naming the kept file, and the banner. Call after the first scene is up.
void ShowKeptFileNotices();

}  // namespace game
