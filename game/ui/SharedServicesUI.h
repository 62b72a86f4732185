#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/services/HttpGameServices.h"

namespace game {

// Makes the shared services at `url` the run's services, asking through the game's sign-in dialog
// and showing the game's achievement view; sign-ins are kept in `accountsFile`. Signs in to
// `account` at once unless it is empty (with `password` when given).
std::shared_ptr<HttpGameServices> UseSharedGameServices(const std::string& url,
                                                        const std::filesystem::path& accountsFile,
                                                        const std::string& account,
                                                        const std::optional<std::string>& password);

}  // namespace game
