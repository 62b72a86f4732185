#pragma once

#include <string>

#include "engine/prefs/Prefs.h"

namespace game {

// A value of the preference store: its key, its kind (the type) and what an absent key reads as.
// Every reader and writer of a key goes through its one entry in `prefs` below.
struct IntPreference {
    const char* key;
    int absent;

    int Get() const { return engine::Prefs::GetInt(key, absent); }
    void Set(int value) const { engine::Prefs::SetInt(key, value); }
    bool Has() const { return engine::Prefs::HasKey(key); }
};

struct StringPreference {
    const char* key;
    const char* absent;

    std::string Get() const { return engine::Prefs::GetString(key, absent); }
    void Set(const std::string& value) const { engine::Prefs::SetString(key, value); }
    bool Has() const { return engine::Prefs::HasKey(key); }
};

// A value stored as Base64 text of an MS-NRBF stream; SaveAndLoad reads and writes it (an absent
// one reads as an empty list, "" or 0).
struct SerialisedPreference {
    const char* key;

    bool Has() const { return engine::Prefs::HasKey(key); }
};

namespace prefs {

inline constexpr StringPreference SOCIAL_USER_ID{"SOCIAL_USER_ID", ""};
inline constexpr StringPreference LATEST_UPDATE_TIME{"LATEST_UPDATE_TIME", ""};
inline constexpr IntPreference IS_KAV_ALL_CLEARED{"IS_ALL_CLEARED", 0};
inline constexpr IntPreference IS_RQ_ALL_CLEARED{"IS_RQ_ALL_CLEARED", 0};
inline constexpr StringPreference LATEST_PLAYED_STAGE{"LATEST_PLAYED_STAGE", ""};
inline constexpr IntPreference RATE_POPPED_UP{"RATE_POPPED_UP", 0};
inline constexpr IntPreference ENDING_PLAYED{"ENDING_PLAYED", 0};
// 1 signed in at the last check, 0 not; absent (-1) is undecided, which every reader takes as "not
// signed out": they act unless it is 0.
inline constexpr IntPreference LOGGED_IN{"LOGGED_IN", -1};
inline constexpr IntPreference OPT_MODE{"OPT_MODE", 1};
inline constexpr IntPreference FIRST_LBOARD_TO_BE_UPDATED{"FIRST_LBOARD_TO_BE_UPDATED", 0};
inline constexpr IntPreference BEST_LBOARD_TO_BE_UPDATED{"BEST_LBOARD_TO_BE_UPDATED", 0};
inline constexpr IntPreference LBOARD_UPDATE_CHECKED_1{"LBOARD_UPDATE_CHECKED_1", -1};
inline constexpr IntPreference LBOARD_UPDATE_CHECKED_2{"LBOARD_UPDATE_CHECKED_2", 0};
inline constexpr IntPreference FRAME_DROP_ALERT{"FRAME_DROP_ALERT", 0};
inline constexpr IntPreference FIRST_TIME_OPENING_MAIN_SCENE{"FIRST_TIME_OPENING_MAIN_SCENE", 1};
inline constexpr IntPreference OPT_MODE_RECOMMENDED{"OPT_MODE_RECOMMENDED", 0};
inline constexpr IntPreference PLAY_PANEL_UPDATE_CHECKED{"PLAY_PANEL_UPDATE_CHECKED", -1};
// The game services of the next start: the shared server's URL, or "" for this device's own. The
// settings' sign-in row sets it, and so does --services-url.
inline constexpr StringPreference SERVICES_URL{"SERVICES_URL", ""};

inline constexpr SerialisedPreference STAGE_INFO_LIST{"STAGE_INFO_LIST_2"};        // the record list
inline constexpr SerialisedPreference LOCALIZATION{"LOCALIZATION"};                // "ENG" or "KOR"
inline constexpr SerialisedPreference ENABLE_SFX{"ENABLE_SFX"};                    // "true" or "false"
inline constexpr SerialisedPreference SOUND_EFFECT_VOLUME{"SOUND_EFFECT_VOLUME"};  // a float
inline constexpr SerialisedPreference BGM_VOLUME{"BGM_VOLUME"};                    // a float

}  // namespace prefs

}  // namespace game
