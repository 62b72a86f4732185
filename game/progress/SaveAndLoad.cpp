#include "game/progress/SaveAndLoad.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/ChangeStamp.h"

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

std::string SaveAndLoad::LoadText(const std::string& key) {
    return engine::Prefs::GetString(key, "");
}

void SaveAndLoad::SaveStoredValue(const std::string& key, const StoredValue& value) {
    engine::Prefs::SetString(key, EncodeStoredText(value));
}

}  // namespace game
