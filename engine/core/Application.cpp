/*
 * Sends a link to the platform's handler, or logs it when none is set.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    if (openUrlHandler) {
        openUrlHandler(url);
    } else {
        Log("Application.OpenURL: no handler on this platform for " + url);
    }
}

}  // namespace engine
