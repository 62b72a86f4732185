#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The notice texts of the chosen language, read from "UIText/<language>/Cloud_Noti": one entry a
// line, the key before the first space and the text after it, "\n" in a text standing for a line
// break. Lives for the whole run.
class CloudNotification : public engine::Behaviour {
public:
    static inline engine::Ref<CloudNotification> Instance;
    static inline const std::string CLOUD_NOTI_FILE_NAME = "Cloud_Noti";

    std::optional<std::map<std::string, std::string>> dict;  // none until the first load

    // Creates the table on first use ("Cloud Notification", kept across scenes) in the stored
    // language, "ENG" when none is stored.
    static CloudNotification* GetInstance();

    // Replaces the table with the one of `localization`. An entry without a space or with a key
    // already read stops the load with an error; the entries before it stay in the new table.
    void ChangeLocalization(const std::string& localization);
    // The text for `key`, or "" when the table lacks it or was never loaded.
    std::string GetNotiString(const std::string& key) const;
};

}  // namespace game
