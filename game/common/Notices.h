#pragma once

#include <string>

#include "game/common/CloudNotificationType.h"
#include "game/common/RunService.h"

namespace game {

// The notification banner as every floor sees it (the banner of game/ui implements it): a notice
// shows the notice table's text for its key in the current language.
class Notices {
public:
    static constexpr const char* SERVICE_NAME = "The notification banner";

    // The notice table's text for `key`; empty when the table has none.
    virtual std::string GetNotiString(const std::string& key) = 0;
    virtual void DisplayNotification(CloudNotificationType type, const std::string& text,
                                     CloudNotificationLength length) = 0;

    void Notify(CloudNotificationType type, const std::string& key,
                CloudNotificationLength length = CloudNotificationLength::NORMAL) {
        DisplayNotification(type, GetNotiString(key), length);
    }

    using Service = RunService<Notices>;
    static Notices& Get() { return Service::Get(); }

protected:
    ~Notices() = default;
};

}  // namespace game
