#pragma once

#include <functional>
#include <string>

namespace engine {

// The kind of device the program runs on; the desktop backends are DESKTOP.
enum class RuntimePlatform { ANDROID, IPHONE, DESKTOP };

// Facts about the device and the running application. The platform sets the screen, language and
// reachability, and reads the frame-rate target, anti-aliasing level and quit request every frame.
struct Application {
    static inline int targetFrameRate = -1;  // -1: no cap
    static inline int antiAliasing = 0;      // multisample count: 0 (off), 2, 4 or 8
    static inline std::string identifier = "com.quadview.game";
    static inline std::string version = "0.1.0";
    static inline std::string systemLanguage = "English";  // "English", "Korean", ...
    static inline bool internetReachable = true;
    static inline RuntimePlatform platform = RuntimePlatform::DESKTOP;
    static inline bool quitRequested = false;
    // The window's close box is delivered as the back key, for a scene that asks before quitting.
    static inline bool closeAsksBack = false;
    // The platform's way to open a link (a store page); logs when none is set.
    static inline std::function<void(const std::string&)> openUrlHandler;

    static void OpenURL(const std::string& url);
    static void Quit() { quitRequested = true; }
};

// The drawable size in pixels.
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    // The shape the game is laid out for (width / height), 0 for any: a window of another shape
    // shows the game in the largest box of this shape, centred, with black bars beside it.
    static inline float designAspect = 0.0f;
};

}  // namespace engine
