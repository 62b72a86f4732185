#include "game/ui/KeptFileNotice.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/CloudNotification.h"

namespace game {

void ShowKeptFileNotices(const std::filesystem::path& servicesFile) {
    struct Store {
        std::filesystem::path file;
        const char* what;
        const char* noticeKey;
    };
    const Store stores[] = {{engine::Prefs::Path(), "progress", "PREFS_FILE_KEPT"},
                            {servicesFile, "services", "SERVICES_FILE_KEPT"}};
    const char* shown = nullptr;
    for (const Store& store : stores) {
        if (store.file.empty())
            continue;
        const auto kept = engine::Prefs::TakeKeptAside(store.file);
        for (const auto& file : kept)
            engine::Log(std::string("Notice: a damaged ") + store.what + " file was kept as " +
                        file.string() + "; the game started with a new one");
        if (!kept.empty() && !shown)
            shown = store.noticeKey;
    }
    if (!shown)
        return;
    CloudCanvas::GetInstance()->DisplayNotification(CloudNotificationType::NEGATIVE,
                                                    CloudNotification::GetInstance()->GetNotiString(shown),
                                                    CloudNotificationLength::LONGER);
}

}  // namespace game
