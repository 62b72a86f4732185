/*
 * Puts a value that was set aside under a marked key back under its real key. The preference file
 * is tried first, and the services database only when the key is not there. Either way the value,
 * or a repaired text piped in to replace it, must decode before anything is written, and the
 * set-aside copy is deleted only after the write. Failures leave as exceptions.
 */
#include "tools/store/Restore.h"

#include <unistd.h>

#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/services/LocalServiceDb.h"
#include "game/storedvalue/StoredValue.h"

namespace tools {
namespace {

using game::SaveAndLoad;
using game::StoredKind;

// What the game keeps under its serialised keys; other keys take any stored kind.
std::optional<StoredKind> KindKeptUnder(const std::string& key) {
    // A key not listed gives nullopt, which leaves the kind unchecked when the text is decoded.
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

// Blank text gives an empty string. Otherwise the slice runs from the first to the last other
// character: in " a b " these are at 1 and 3, so 3 - 1 + 1 = 3 characters remain, "a b".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// An empty result means no repair was given, and the callers then use the set-aside value itself.
// At a terminal it returns at once instead of waiting for typing; otherwise it reads to the end of
// the input.
std::string RepairedTextOnStandardInput() {
    if (::isatty(STDIN_FILENO)) {
        return "";
    }
    return Trimmed(std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()));
}

// A preference value set aside: it replaces `target` and the copy goes.
void RestoreValue(const std::string& aside, const std::string& target, std::string text) {
    if (text.empty()) {
        text = engine::Prefs::GetString(aside);
    }
    try {
        // The decoded value is dropped: this is only a test, and the text is stored as it was
        // given.
        game::DecodeStoredText(text, KindKeptUnder(target));  // throws with the reason
    } catch (const std::exception& error) {
        throw std::runtime_error("the text for " + target + " does not read: " + error.what());
    }
    // Written before the copy is deleted, so a write that throws still leaves the copy.
    engine::Prefs::SetString(target, text);
    engine::Prefs::DeleteKey(aside);
}

// A saved game kept aside because the game could not read it: it is committed over `target` of the
// same account (the game merges it with its records at the next synchronisation) and the copy goes.
std::string RestoreSavedGame(const std::filesystem::path& servicesPath, const std::string& aside,
                             const std::string& target, const std::string& account, const std::string& text) {
    game::LocalServiceDb db(servicesPath, engine::StoreFile::Access::EXISTING);
    std::vector<game::LocalServiceDb::SavedGame> found;
    // An empty account matches every owner, which is why more than one saved game can turn up.
    for (auto& saved : db.SavedGames())
        if (saved.name == aside && (account.empty() || db.AccountById(saved.accountId)->name == account))
            found.push_back(std::move(saved));
    if (found.empty())
        throw std::runtime_error("no key " + aside + " in the preference file, and no saved game " + aside +
                                 (account.empty() ? "" : " of " + account) + " in " + servicesPath.string());
    if (found.size() > 1)
        throw std::runtime_error("several accounts keep a saved game " + aside +
                                 "; name one with --account NAME");
    const game::LocalServiceDb::SavedGame& kept = found.front();
    std::vector<uint8_t> bytes = kept.bytes;
    // Without a repair the kept bytes only have to read as a package and are committed unchanged.
    // With one, the text is decoded as a package and encoded into new bytes.
    try {
        if (text.empty())
            game::DeserializeStoredValue(bytes, StoredKind::PACKAGE);  // throws with the reason
        else
            bytes = game::SerializeStoredValue(game::DecodeStoredText(text, StoredKind::PACKAGE));
    } catch (const std::exception& error) {
        throw std::runtime_error("the saved game for " + target + " does not read: " + error.what());
    }
    // The version is taken just before the commit, which reports a conflict if the target has
    // changed since.
    const int64_t version = db.OpenSavedGame(kept.accountId, target).version;
    if (db.Commit(kept.accountId, target, version, bytes, "Restored from " + aside, 0.0).conflict)
        throw std::runtime_error("the saved game " + target + " changed while it was restored; try again");
    // Reached only when the commit went through, so after a conflict the set-aside copy is still
    // there for another try.
    db.DeleteSavedGame(kept.accountId, aside);
    return db.AccountById(kept.accountId)->name;
}

}  // namespace

// `account` matters only for saved games, where it picks one owner; a preference key is restored
// without looking at it.
int Restore(const std::filesystem::path& prefsPath, const std::filesystem::path& servicesPath,
            const std::string& account, const std::vector<std::string>& args) {
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--as")) {
        throw std::runtime_error("restore takes KEY" + SaveAndLoad::UNREADABLE_MARK + "TIME [--as KEY]");
    }
    const std::string& aside = args[0];
    // The last mark splits the key, so a key that itself contains the mark stays whole. A mark at
    // position 0 would leave no key to restore to and is refused.
    const auto mark = aside.rfind(SaveAndLoad::UNREADABLE_MARK);
    if (mark == std::string::npos || mark == 0) {
        throw std::runtime_error(aside + " is not a set-aside key (KEY" + SaveAndLoad::UNREADABLE_MARK +
                                 "TIME)");
    }
    const std::string target = args.size() == 3 ? args[2] : aside.substr(0, mark);
    const std::string text = RepairedTextOnStandardInput();

    // EXISTING: a file that does not open whole is refused as it is, never set aside or replaced.
    engine::Prefs::Open(prefsPath, engine::Prefs::Access::EXISTING);
    // Kept in a variable because the answer is needed again after the preferences are closed.
    const bool inPrefs = engine::Prefs::HasKey(aside);
    try {
        if (inPrefs)
            RestoreValue(aside, target, text);
    } catch (...) {
        // Closes the preferences on the failing path too, then passes the same exception on.
        engine::Prefs::Close();
        throw;
    }
    engine::Prefs::Close();
    if (inPrefs) {
        std::cout << "restored " << target << " from " << aside << "\n";
        return 0;
    }
    const std::string owner = RestoreSavedGame(servicesPath, aside, target, account, text);
    std::cout << "restored the saved game " << target << " of " << owner << " from " << aside << "\n";
    return 0;
}

}  // namespace tools
