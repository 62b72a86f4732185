#include "game/menu/ServicesButton.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/menu/MenuSteps.h"
#include "game/services/ServicesChoice.h"

namespace game {

void ServicesButton::Awake() {
    OptionButton::Awake();
#ifdef __EMSCRIPTEN__
    gameObject()->SetActive(false);
    return;
#endif
    if (!button)
        return;
    button->onClick.AddListener([this] {
        const bool shared = gameObject()->name == SHARED_BUTTON;
        if (shared && serverUrl.empty())
            return;
        engine::Prefs::SetString(SERVICES_URL, shared ? serverUrl : "");
        for (const char* name : {DEVICE_BUTTON, SHARED_BUTTON})
            if (auto* pair = Named<ServicesButton>(name))
                pair->ResetButtonStatus();
        menu::Notice(CloudNotificationType::POSITIVE, "SERVICES_NEXT_START");
    });
}

void ServicesButton::ResetButtonStatus() {
    const bool shared = !engine::Prefs::GetString(SERVICES_URL, "").empty();
    const bool isShared = gameObject()->name == SHARED_BUTTON;
    SetOption(isShared != shared);
}

void ServicesButton::Reflect(engine::FieldVisitor& v) {
    OptionButton::Reflect(v);
    v("serverUrl", serverUrl);
}

}  // namespace game
