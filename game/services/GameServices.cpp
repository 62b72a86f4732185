/*
 * Turns a service status into a fixed string. The switch has no default, so a compiler that warns
 * about unhandled enumerators can point to a status added without a name.
 */
#include "game/services/GameServices.h"

namespace game {

const char* StatusName(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::SUCCESS:
            return "SUCCESS";
        case ServiceStatus::NETWORK_ERROR:
            return "NETWORK_ERROR";
        case ServiceStatus::AUTHENTICATION_ERROR:
            return "AUTHENTICATION_ERROR";
        case ServiceStatus::CONFLICT:
            return "CONFLICT";
        case ServiceStatus::TIMEOUT:
            return "TIMEOUT";
        case ServiceStatus::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case ServiceStatus::BAD_INPUT:
            return "BAD_INPUT";
    }
    // Reached only by a value that equals none of the enumerators above.
    return "UNKNOWN";
}

}  // namespace game
