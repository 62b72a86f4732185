#pragma once

#include <string>

#include "game/menu/OptionButton.h"

namespace game {

// "Services Device Button" / "Services Shared Button" of the settings' sign-in row: whether the
// game services are this device's own or the shared server at `serverUrl` (the preference
// SERVICES_URL). The choice holds from the next start, which a notice says: the requests of the
// services in use finish on them. The browser keeps its own services: both stay disabled there.
class ServicesButton : public OptionButton {
public:
    static constexpr const char* DEVICE_BUTTON = "Services Device Button";
    static constexpr const char* SHARED_BUTTON = "Services Shared Button";

    std::string serverUrl;  // on the shared button: the server it chooses

    void ResetButtonStatus() override;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    const char* CaptionName() const override { return "Services Button Text"; }
};

}  // namespace game
