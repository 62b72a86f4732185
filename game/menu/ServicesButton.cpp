/*
 * A click stores which services to use in a preference, has both buttons of the pair read it
 * again, and shows a notice that the choice holds from the next start.
 */
#include "game/menu/ServicesButton.h"

#include "engine/core/GameObject.h"
#include "game/common/Preferences.h"
#include "game/common/SceneObjects.h"
#include "game/menu/MenuSteps.h"

namespace game {

void ServicesButton::Awake() {
    OptionButton::Awake();
    if (!button)
        return;
    button->onClick.AddListener([this] {
        const bool shared = gameObject()->name == SHARED_BUTTON;
        // A shared button without a server has nothing to choose: the preference stays as it was
        // and no notice appears.
        if (shared && serverUrl.empty())
            return;
        prefs::SERVICES_URL.Set(shared ? serverUrl : "");
        for (const char* name : {DEVICE_BUTTON, SHARED_BUTTON})
            if (auto* pair = FindOn<ServicesButton>(name))
                pair->ResetButtonStatus();
        menu::Notice(CloudNotificationType::POSITIVE, "SERVICES_NEXT_START");
    });
}

void ServicesButton::ResetButtonStatus() {
#ifdef __EMSCRIPTEN__
    // The browser has only this device's services: the device in force, the server not to be had.
    SetOption(false);
    return;
#endif
    const bool shared = !prefs::SERVICES_URL.Get().empty();
    const bool isShared = gameObject()->name == SHARED_BUTTON;
    // The choice not in force is the enabled one: with a server stored, the device button is
    // enabled and the shared one disabled.
    SetOption(isShared != shared);
}

void ServicesButton::Reflect(engine::FieldVisitor& v) {
    OptionButton::Reflect(v);
    v("serverUrl", serverUrl);
}

}  // namespace game
