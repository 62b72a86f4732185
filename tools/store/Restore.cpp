#include "tools/store/Restore.h"

#include <unistd.h>

#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/storedvalue/StoredValue.h"

namespace tools {
namespace {

using game::SaveAndLoad;
using game::StoredKind;

// What the game keeps under its serialised keys; other keys take any stored kind.
std::optional<StoredKind> KindKeptUnder(const std::string& key) {
    static const std::map<std::string, StoredKind> kinds = {
        {SaveAndLoad::STAGE_INFO_LIST_KEY, StoredKind::RECORD_LIST},
        {SaveAndLoad::LOCALIZATION, StoredKind::STRING},
        {SaveAndLoad::ENABLE_SFX, StoredKind::STRING},
        {SaveAndLoad::SOUND_EFFECT_VOLUME, StoredKind::FLOAT},
        {SaveAndLoad::BGM_VOLUME, StoredKind::FLOAT},
    };
    const auto found = kinds.find(key);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string RepairedTextOnStandardInput() {
    if (::isatty(STDIN_FILENO)) {
        return "";
    }
    return Trimmed(std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()));
}

}  // namespace

int Restore(const std::filesystem::path& prefsPath, const std::vector<std::string>& args) {
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--as")) {
        throw std::runtime_error("restore takes KEY" + SaveAndLoad::UNREADABLE_MARK + "TIME [--as KEY]");
    }
    const std::string& aside = args[0];
    const auto mark = aside.rfind(SaveAndLoad::UNREADABLE_MARK);
    if (mark == std::string::npos || mark == 0) {
        throw std::runtime_error(aside + " is not a set-aside key (KEY" + SaveAndLoad::UNREADABLE_MARK +
                                 "TIME)");
    }
    const std::string target = args.size() == 3 ? args[2] : aside.substr(0, mark);
    if (!std::filesystem::exists(prefsPath)) {
        throw std::runtime_error("no preference file at " + prefsPath.string());
    }
    std::string text = RepairedTextOnStandardInput();

    engine::Prefs::Open(prefsPath);
    if (!engine::Prefs::HasKey(aside)) {
        engine::Prefs::Close();
        throw std::runtime_error("no key " + aside + " in " + prefsPath.string());
    }
    if (text.empty()) {
        text = engine::Prefs::GetString(aside);
    }
    try {
        game::DecodeStoredText(text, KindKeptUnder(target));  // throws with the reason
    } catch (const std::exception& error) {
        engine::Prefs::Close();
        throw std::runtime_error("the text for " + target + " does not read: " + error.what());
    }
    engine::Prefs::SetString(target, text);
    engine::Prefs::DeleteKey(aside);
    engine::Prefs::Close();
    std::cout << "restored " << target << " from " << aside << "\n";
    return 0;
}

}  // namespace tools
