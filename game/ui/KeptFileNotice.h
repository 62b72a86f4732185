#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Tells the player, once per file, that a damaged preference file or services file was kept aside
// and the game began a new one: a log line naming each kept file at once, and the banner (of the
// first) once the start's own notices are over, so that a sign-in or save notice does not replace
// it before it is read. Call after the first scene is up; `servicesFile` empty: the preference file
// only.
void ShowKeptFileNotices(const std::filesystem::path& servicesFile = {});

// Waits, across scene changes, until the banner has been free for a moment, shows the notice of
// `noticeKey` for long, and goes.
class KeptFileNotice : public engine::Behaviour {
public:
    static constexpr double FREE_BEFORE_SECONDS = 1.0;

    std::string noticeKey;

protected:
    void Update() override;

private:
    double freeSince_ = -1.0;
};

}  // namespace game
