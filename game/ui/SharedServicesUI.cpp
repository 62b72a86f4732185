/*
 * Creates the HTTP services and connects them to the sign-in dialog and the achievement view
 * through two callbacks. Both are set before SignInAs, so a sign-in made at once already has them.
 * GPGSManager receives the services last, and the caller gets the same object back.
 */
#include "game/ui/SharedServicesUI.h"

#include "game/progress/GPGSManager.h"
#include "game/ui/AchievementView.h"
#include "game/ui/SignInDialog.h"

namespace game {

std::shared_ptr<HttpGameServices> UseSharedGameServices(const std::string& url,
                                                        const std::filesystem::path& accountsFile,
                                                        const std::string& account,
                                                        const std::optional<std::string>& password) {
    auto services = std::make_shared<HttpGameServices>(url, accountsFile);
    services->askPlayer = [](const auto& accounts, auto answer) {
        SignInDialog::Ask(accounts, std::move(answer));
    };
    services->showAchievementView = [](const auto& unlocked) { AchievementView::Show(unlocked); };
    if (!account.empty())
        services->SignInAs(account, password);
    GPGSManager::UseServices(services);
    return services;
}

}  // namespace game
