#pragma once

#include <functional>
#include <string>

#include "game/common/CloudNotificationType.h"

namespace game {

// A banner the game-services parts ask for, as an event: the manager hands it to the banner, and a
// test collects it. `key` names a text of the notice table; a few notices carry a fixed `text`.
struct ServiceNotice {
    CloudNotificationType type = CloudNotificationType::IDLE;
    std::string key;
    std::string text;
    CloudNotificationLength length = CloudNotificationLength::NORMAL;

    static ServiceNotice Key(CloudNotificationType type, std::string key,
                             CloudNotificationLength length = CloudNotificationLength::NORMAL) {
        return {type, std::move(key), "", length};
    }
    static ServiceNotice Text(CloudNotificationType type, std::string text) {
        return {type, "", std::move(text), CloudNotificationLength::NORMAL};
    }
    bool operator==(const ServiceNotice&) const = default;
};

using ServiceNoticeSink = std::function<void(const ServiceNotice&)>;

}  // namespace game
