/*
 * Reports damaged progress files that were set aside, in the log and on the banner.
 */
#include "game/ui/KeptFileNotice.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/CloudNotification.h"

namespace game {

void ShowKeptFileNotices() {
    const auto kept = engine::Prefs::TakeKeptAside();
    for (const auto& file : kept)
        engine::Log("Notice: a damaged progress file was kept as " + file.string() +
                    "; the game started with a new one");
    if (kept.empty())
        return;
    // Several files give several log lines but one banner. If the text is missing,
    // DisplayNotification gets an empty string and shows nothing.
    CloudCanvas::GetInstance()->DisplayNotification(
        CloudNotificationType::NEGATIVE, CloudNotification::GetInstance()->GetNotiString("PREFS_FILE_KEPT"),
        CloudNotificationLength::LONGER);
}

}  // namespace game
