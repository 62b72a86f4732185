#pragma once

#include <filesystem>

namespace game {

// Tells the player, once per file, that a damaged preference file or services file was kept aside
// and the game began a new one: a log line naming each kept file, and the banner (of the first).
// Call after the first scene is up; `servicesFile` empty: the preference file only.
void ShowKeptFileNotices(const std::filesystem::path& servicesFile = {});

}  // namespace game
