/*
 * Moves structured values between the preference store and their encoded text, and supplies the
 * change stamp and the language that fits the device. Loads go through ReadStored, which yields a
 * value or nothing; a text that fails to decode is copied to a second key by SetAside. Saves take
 * the same route before they write, so a damaged text is copied before the new one replaces it.
 */
#include "game/progress/SaveAndLoad.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/ChangeStamp.h"
#include "game/storedvalue/Base64.h"
#include "game/storedvalue/NrbfRecords.h"

namespace game {

std::string SaveAndLoad::GetCurrentTime() {
    return FormatChangeStamp(ChangeStampNow());
}

std::string SaveAndLoad::GetLocalFromSystemLang() {
    const std::string& language = engine::Application::systemLanguage;
    if (language == "Korean") {
        engine::Log("SaveAndLoad - GetLocalization: Korean detected");
        return LOCALIZATION_KOR;
    }
    if (language == "English") {
        engine::Log("SaveAndLoad - GetLocalization: English detected");
        return LOCALIZATION_ENG;
    }
    engine::Log("SaveAndLoad - GetLocalization: Unsupported lang detected, default lang is " +
                LOCALIZATION_DEFAULT);
    return LOCALIZATION_DEFAULT;
}

std::string SaveAndLoad::UnreadableKey(const std::string& key, std::int64_t unixTime) {
    return key + UNREADABLE_MARK + std::to_string(unixTime);
}

std::optional<StoredValue> SaveAndLoad::ReadStored(const std::string& key, StoredKind kind) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) {
        return std::nullopt;
    }
    // A Base64Error and an NrbfError both end as no value, which Load turns into T{}; other
    // exceptions pass to the caller.
    try {
        return DecodeStoredText(text, kind);
    } catch (const Base64Error& error) {
        SetAside(key, text, error.what());
    } catch (const nrbf::NrbfError& error) {
        SetAside(key, text, error.what());
    }
    return std::nullopt;
}

void SaveAndLoad::SetAside(const std::string& key, const std::string& text, const std::string& reason) {
    // Every read of a damaged value comes here; one copy of each text is enough.
    const std::string prefix = key + UNREADABLE_MARK;
    // Compares the text under every key with the prefix, because the time in each copy's key
    // differs; a match also skips the log line.
    for (const engine::Prefs::Entry& entry : engine::Prefs::All()) {
        const auto* kept = std::get_if<std::string>(&entry.value);
        if (entry.key.starts_with(prefix) && kept != nullptr && *kept == text) {
            return;
        }
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(ChangeStampNow().time_since_epoch()).count();
    // For key "K" at second 1700000000 the copy goes to "K.unreadable-1700000000".
    const std::string aside = UnreadableKey(key, seconds);
    engine::Prefs::SetString(aside, text);
    engine::Log("SaveAndLoad - " + key + " cannot be read (" + reason + "); its text is kept as " + aside +
                " and the default is used");
}

void SaveAndLoad::SaveStoredValue(const std::string& key, const StoredValue& value) {
    // The variant index becomes the kind, so StoredKind must keep the order of StoredValue's
    // alternatives.
    ReadStored(key, static_cast<StoredKind>(value.index()));  // sets an unreadable old text aside
    engine::Prefs::SetString(key, EncodeStoredText(value));
}

}  // namespace game
