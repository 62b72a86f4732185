/*
 * Connects the local game services to the game's own dialog and achievement view, then makes them
 * the services GPGSManager uses.
 */
#include "game/ui/LocalServicesUI.h"

#include "game/progress/GPGSManager.h"
#include "game/ui/AchievementView.h"
#include "game/ui/SignInDialog.h"

namespace game {

std::shared_ptr<LocalGameServices> UseLocalGameServices(const std::filesystem::path& databaseFile,
                                                        const std::string& account) {
    auto services = std::make_shared<LocalGameServices>(databaseFile);
    services->askPlayer = [](const auto& accounts, auto answer) {
        SignInDialog::Ask(accounts, std::move(answer));
    };
    services->showAchievementView = [](const auto& unlocked) { AchievementView::Show(unlocked); };
    // The callbacks are already in place here, and the sign-in comes before GPGSManager receives
    // the services.
    if (!account.empty())
        services->SignInAs(account);
    GPGSManager::UseServices(services);
    return services;
}

}  // namespace game
