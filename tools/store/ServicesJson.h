#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace tools {

// Everything the local game services keep, as JSON: the accounts (and who is signed in), the saved
// games with the records they hold, each leaderboard's scores with their ranks, and the unlocked
// achievements. A saved game whose bytes do not read shows its error instead of its records.
nlohmann::ordered_json ServicesToJson(const std::filesystem::path& databaseFile);

}  // namespace tools
