/*
 * Loads the notice texts of one language into a map and answers lookups by key. GetInstance
 * creates the object, loads the stored or default language and publishes the object only when that
 * worked. ChangeLocalization parses strictly and throws on a malformed line, whereas GetNotiString
 * is lenient and gives an empty text for what it can't find.
 */
#include "game/ui/CloudNotification.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/UITextTable.h"

namespace game {

CloudNotification* CloudNotification::GetInstance() {
    if (!Instance) {
        engine::GameObject* go = engine::GameObject::Create("Cloud Notification");
        engine::DontDestroyOnLoad(go);
        auto* table = go->AddComponent<CloudNotification>();
        // Shared only once loaded: a table that failed would leave every notice blank for the run.
        try {
            std::string language = SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION);
            table->ChangeLocalization(language.empty() ? SaveAndLoad::LOCALIZATION_DEFAULT : language);
        } catch (...) {
            // Instance is still unset here, so the next call to GetInstance starts again with a
            // new object.
            engine::DestroyImmediate(go);
            throw;
        }
        Instance = table;
    }
    return Instance;
}

void CloudNotification::ChangeLocalization(const std::string& localization) {
    std::string path = "UIText/" + localization + "/" + CLOUD_NOTI_FILE_NAME;
    auto file = engine::Resources::Load<engine::TextAsset>(path);
    if (!file)
        throw std::runtime_error("Notice table " + path + " is not in the content");
    // The old table is dropped only after the file was found, so a missing language file leaves
    // the previous texts in use.
    dict.emplace();
    std::string_view text = file->text;
    if (text.ends_with('\n'))
        text.remove_suffix(1);  // one final line feed ends the last entry
    size_t start = 0;
    // For "A x\nB y" the size is 7: the entries start at 0 and 4, and the next start, 8, ends the
    // loop. Because of the <=, an empty file still gets one pass and fails as an entry without a
    // space.
    for (int line = 1; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string entry(text.substr(start, end - start));
        size_t space = entry.find(' ');
        if (space == std::string::npos) {
            throw std::runtime_error("Wrong format: " + path + " line " + std::to_string(line) +
                                     ": an entry is a key, a space and a text (\"" + entry + "\")");
        }
        std::string key = entry.substr(0, space);
        // emplace doesn't overwrite an existing key, so a false second value is what reveals the
        // duplicate.
        if (!dict->emplace(key, UnescapeUIText(entry.substr(space + 1))).second) {
            throw std::runtime_error("Wrong format: " + path + " line " + std::to_string(line) +
                                     ": the key \"" + key + "\" is there twice");
        }
        start = end + 1;
    }
}

std::string CloudNotification::GetNotiString(const std::string& key) const {
    if (!dict)
        return "";
    auto it = dict->find(key);
    return it == dict->end() ? std::string() : it->second;
}

}  // namespace game
