#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Preferences.h"
#include "game/records/StageInfo.h"
#include "game/storedvalue/StoredValue.h"

namespace game {

// The names of everything the game keeps in the preference store, and the helpers that read and write
// its structured values. Holds no state: every load reads the store afresh and returns a new value the
// caller owns; every save replaces the whole value.
//
// Usage:
//   auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
//   SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);
//   prefs::LATEST_UPDATE_TIME.Set(SaveAndLoad::GetCurrentTime());
class SaveAndLoad {
public:
    // Preference keys, as the typed table of game/common/Preferences.h holds them (kind and absent
    // value there); the name of the cloud saved game beside them.
    static inline const std::string SOCIAL_USER_ID = prefs::SOCIAL_USER_ID.key;
    static inline const std::string LATEST_UPDATE_TIME = prefs::LATEST_UPDATE_TIME.key;
    static inline const std::string IS_KAV_ALL_CLEARED = prefs::IS_KAV_ALL_CLEARED.key;
    static inline const std::string IS_RQ_ALL_CLEARED = prefs::IS_RQ_ALL_CLEARED.key;
    static inline const std::string LATEST_PLAYED_STAGE = prefs::LATEST_PLAYED_STAGE.key;
    static inline const std::string RATE_POPPED_UP = prefs::RATE_POPPED_UP.key;
    static inline const std::string ENDING_PLAYED = prefs::ENDING_PLAYED.key;
    static inline const std::string LOGGED_IN = prefs::LOGGED_IN.key;
    static inline const std::string STAGE_INFO_LIST_KEY = prefs::STAGE_INFO_LIST.key;
    static inline const std::string STAGE_INFO_PACKAGE =
        "STAGE_INFO_PACKAGE_2";  // the cloud saved game's name
    static inline const std::string LOCALIZATION = prefs::LOCALIZATION.key;
    static inline const std::string ENABLE_SFX = prefs::ENABLE_SFX.key;
    static inline const std::string SOUND_EFFECT_VOLUME = prefs::SOUND_EFFECT_VOLUME.key;
    static inline const std::string BGM_VOLUME = prefs::BGM_VOLUME.key;
    static inline const std::string OPT_MODE = prefs::OPT_MODE.key;
    static inline const std::string FIRST_LBOARD_TO_BE_UPDATED = prefs::FIRST_LBOARD_TO_BE_UPDATED.key;
    static inline const std::string BEST_LBOARD_TO_BE_UPDATED = prefs::BEST_LBOARD_TO_BE_UPDATED.key;
    static inline const std::string LBOARD_UPDATE_CHECKED_1 = prefs::LBOARD_UPDATE_CHECKED_1.key;
    static inline const std::string LBOARD_UPDATE_CHECKED_2 = prefs::LBOARD_UPDATE_CHECKED_2.key;
    static inline const std::string FRAME_DROP_ALERT = prefs::FRAME_DROP_ALERT.key;
    static inline const std::string FIRST_TIME_OPENING_MAIN_SCENE = prefs::FIRST_TIME_OPENING_MAIN_SCENE.key;
    static inline const std::string OPT_MODE_RECOMMENDED = prefs::OPT_MODE_RECOMMENDED.key;
    static inline const std::string PLAY_PANEL_UPDATE_CHECKED = prefs::PLAY_PANEL_UPDATE_CHECKED.key;

    // Language values, not keys.
    static inline const std::string LOCALIZATION_ENG = "ENG";
    static inline const std::string LOCALIZATION_KOR = "KOR";
    static inline const std::string LOCALIZATION_DEFAULT = LOCALIZATION_ENG;

    // An absent or empty value gives a new empty list. So does a text that is not a stored record
    // list: it is logged with the reason, left where it was and copied aside (see UnreadableKey), so
    // the game goes on and no progress is lost without a copy.
    template <typename T>
    static std::vector<T> LoadDeserializedList(const std::string& key) {
        return Load<std::vector<T>>(key);
    }

    // T is std::string or float (or StageInfoPackage). An absent, empty or unreadable value gives ""
    // or 0; an unreadable one is handled as for the list.
    template <typename T>
    static T LoadDeserializedValue(const std::string& key) {
        return Load<T>(key);
    }

    // Replaces the whole stored value; an unreadable text it replaces is copied aside first. T is a list
    // of StageInfo, a string or a float.
    template <typename T>
    static void SaveSerialized(const std::string& key, const T& value) {
        SaveStoredValue(key, StoredValue(value));
    }

    // Where an unreadable text of `key` is kept: "<key>.unreadable-<unix time>", so that quadview-store
    // can show it and put a repaired value back.
    static std::string UnreadableKey(const std::string& key, std::int64_t unixTime);
    static inline const std::string UNREADABLE_MARK = ".unreadable-";

    // UTC now, to the second; see FormatChangeStamp.
    static std::string GetCurrentTime();

    // LOCALIZATION_KOR or LOCALIZATION_ENG for a Korean or English device (engine::Application::
    // systemLanguage), else LOCALIZATION_DEFAULT.
    static std::string GetLocalFromSystemLang();

private:
    template <typename T>
    static T Load(const std::string& key) {
        std::optional<StoredValue> value = ReadStored(key, KindOf<T>());
        return value ? std::get<T>(std::move(*value)) : T{};
    }

    // The value stored under `key`, or none when it is absent, empty or unreadable (then set aside).
    static std::optional<StoredValue> ReadStored(const std::string& key, StoredKind kind);
    static void SetAside(const std::string& key, const std::string& text, const std::string& reason);
    static void SaveStoredValue(const std::string& key, const StoredValue& value);
};

}  // namespace game
