#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/services/LocalGameServices.h"

namespace game {

// Makes the local game services on `databaseFile` the run's services, asking through the game's
// sign-in dialog and showing the game's achievement view; signs in to `account` at once (creating
// it) unless it is empty.
std::shared_ptr<LocalGameServices> UseLocalGameServices(const std::filesystem::path& databaseFile,
                                                        const std::string& account);

}  // namespace game
