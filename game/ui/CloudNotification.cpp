/*
 * Keeps one language's notice texts on a shared object: GetInstance creates it and makes the first
 * load, ChangeLocalization swaps the table, and GetNotiString reads it.
 */
#include "game/ui/CloudNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/ui/UITextManager.h"

namespace game {

CloudNotification* CloudNotification::GetInstance() {
    if (!Instance) {
        engine::GameObject* go = engine::GameObject::Create("Cloud Notification");
        engine::DontDestroyOnLoad(go);
        auto* table = go->AddComponent<CloudNotification>();
        // Shared only once loaded: a table that failed would leave every notice blank for the run.
        try {
            table->ChangeLocalization(UITextManager::CurrentLanguage());
        } catch (...) {
            // Removes the half-made object, so that the next call starts afresh instead of adding
            // a second one beside it.
            engine::DestroyImmediate(go);
            throw;
        }
        Instance = table;
    }
    return Instance;
}

void CloudNotification::ChangeLocalization(const std::string& localization) {
    const std::string path =
        UITextManager::UI_TEXT_FILE_LOCATION + localization + "\\" + CLOUD_NOTI_FILE_NAME;
    auto file = engine::Resources::Load<engine::TextAsset>(path);
    if (!file)
        throw ContentTextError(path, 0, "the notice table is not in the content");
    // Reached only once the file is found, so a missing language file leaves the previous table in
    // use.
    dict.emplace(UITextTable{path, {}});
    ReadUITextEntries(file->text, *dict);
}

std::string CloudNotification::GetNotiString(const std::string& key) const {
    return dict ? dict->TextOrEmpty(key) : std::string();
}

}  // namespace game
