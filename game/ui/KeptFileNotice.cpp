/*
 * Turns damaged files that were set aside into log lines and at most one banner.
 * ShowKeptFileNotices takes the kept files of each store, logs them and hands a notice key to a
 * component on an object of its own. That component's Update polls the banner until it has stayed
 * free long enough, shows the text and destroys the object.
 */
#include "game/ui/KeptFileNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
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
        // The preference file comes first in the list, so when both stores had one kept, its
        // notice wins and the services file is only logged.
        if (!kept.empty() && !shown)
            shown = store.noticeKey;
    }
    if (!shown)
        return;
    engine::GameObject* go = engine::GameObject::Create("Kept File Notice");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<KeptFileNotice>()->noticeKey = shown;
}

void KeptFileNotice::Update() {
    CloudCanvas* banner = CloudCanvas::GetInstance();
    const double now = engine::Time::unscaledTime;
    // A showing banner restarts the wait: free at 10.0, busy at 10.6 and free again at 12.0 brings
    // the notice at 13.0, not 11.0.
    if (banner->IsShowing()) {
        freeSince_ = -1.0;
        return;
    }
    if (freeSince_ < 0.0)
        freeSince_ = now;
    if (now - freeSince_ < FREE_BEFORE_SECONDS)
        return;
    banner->DisplayNotification(CloudNotificationType::NEGATIVE,
                                CloudNotification::GetInstance()->GetNotiString(noticeKey),
                                CloudNotificationLength::LONGER);
    engine::Destroy(gameObject());
}

}  // namespace game
