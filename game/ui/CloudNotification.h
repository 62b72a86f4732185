#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/UITextTable.h"

namespace game {

// The notice texts of the chosen language, read from "UIText\<language>\Cloud_Noti", a UI text
// table (ReadUITextEntries). Lives for the whole run.
class CloudNotification : public engine::Behaviour {
public:
    static inline engine::Ref<CloudNotification> Instance;
    static inline const std::string CLOUD_NOTI_FILE_NAME = "Cloud_Noti";

    std::optional<UITextTable> dict;  // none until the first load

    // Creates the table on first use ("Cloud Notification", kept across scenes) in the stored
    // language, "ENG" when none is stored.
    static CloudNotification* GetInstance();

    // Replaces the table with the one of `localization`. An entry that does not read stops the load
    // with a ContentTextError; the entries before it stay in the new table.
    void ChangeLocalization(const std::string& localization);
    // The text for `key`; "" when the table was never loaded, or with an error line when it lacks
    // the key (a notice that would never show).
    std::string GetNotiString(const std::string& key) const;
};

}  // namespace game
