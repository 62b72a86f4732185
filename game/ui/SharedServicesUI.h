#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/services/HttpGameServices.h"

namespace game {

// The preference that chooses the shared game services for the next start: the server's URL, or
// "" (absent) for the local services. The settings' sign-in row sets it; --services-url wins.
inline const std::string SERVICES_URL = "SERVICES_URL";

// Makes the shared services at `url` the run's services, asking through the game's sign-in dialog
// and showing the game's achievement view; sign-ins are kept in `accountsFile`. Signs in to
// `account` at once unless it is empty (with `password` when given).
std::shared_ptr<HttpGameServices> UseSharedGameServices(const std::string& url,
                                                        const std::filesystem::path& accountsFile,
                                                        const std::string& account,
                                                        const std::optional<std::string>& password);

}  // namespace game
