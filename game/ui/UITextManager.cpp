/*
 * Fills a scene's texts as the manager awakes, looking each one up by key in a table of the stored
 * language. Awake applies the shared table, then the scene's own, and keeps at most one of them
 * for GetSingleUIText. ChangeLocalization does not touch texts already filled; they need another
 * ChangeUIText call.
 */
#include "game/ui/UITextManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/CloudNotification.h"

namespace game {

void StaticNamedObject::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("key", key);
}

std::string UITextManager::CurrentLanguage() {
    const std::string stored = SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION);
    return stored.empty() ? SaveAndLoad::LOCALIZATION_DEFAULT : stored;
}

void UITextManager::ChangeLocalization(const std::string& localization) {
    SaveAndLoad::SaveSerialized(SaveAndLoad::LOCALIZATION, localization);
    if (CloudNotification* notices = CloudNotification::Instance)
        notices->ChangeLocalization(localization);
}

UITextTable UITextManager::LoadUITextFromFile(const std::string& localization,
                                              const std::string& textFileName) {
    // For language "ENG" and the shared table this gives "UIText\ENG\Basic_UI_Text".
    const std::string path = UI_TEXT_FILE_LOCATION + localization + "\\" + textFileName;
    auto file = engine::Resources::Load<engine::TextAsset>(path);
    if (!file)
        throw ContentTextError(path, 0, "the UI text table is not in the content");
    return ParseUITextTable(file->text, path);
}

UITextTable UITextManager::ChangeUIText(const std::vector<TextWrapper>& UITextList,
                                        const std::string& textFileName) {
    UITextTable table = LoadUITextFromFile(CurrentLanguage(), textFileName);
    for (const TextWrapper& wrapper : UITextList) {
        engine::GameObject* go = wrapper.target->gameObject();
        std::string key = go->name;
        // A tagged object without the component falls back to its own name as key.
        if (go->tag == StaticNamedObject::TAG) {
            if (auto* named = go->GetComponent<StaticNamedObject>())
                key = named->key;
        }
        wrapper.target->SetText(table.TextOrEmpty(key));
    }
    return table;
}

std::optional<std::string> UITextManager::GetSingleUIText(const std::string& targetKey) const {
    if (!storedUITextDict)
        return std::nullopt;
    return storedUITextDict->TextOrEmpty(targetKey);
}

void UITextManager::Awake() {
    const bool hasSub = !subUITextList.empty();
    // The shared table is loaded even when its list is empty, so it must exist for every scene
    // with a manager; the scene's own is loaded only when its list has texts. With SUB and an
    // empty sub list nothing is kept, and GetSingleUIText then returns none.
    switch (storeUITextTarget) {
        case StoreUITextTarget::BASIC:
            storedUITextDict = ChangeUIText(basicUITextList, BASIC_UI_TEXT_FILE_NAME);
            if (hasSub)
                ChangeUIText(subUITextList, subUITextFileName);
            break;
        case StoreUITextTarget::SUB:
            ChangeUIText(basicUITextList, BASIC_UI_TEXT_FILE_NAME);
            if (hasSub)
                storedUITextDict = ChangeUIText(subUITextList, subUITextFileName);
            break;
        case StoreUITextTarget::NONE:
            ChangeUIText(basicUITextList, BASIC_UI_TEXT_FILE_NAME);
            if (hasSub)
                ChangeUIText(subUITextList, subUITextFileName);
            break;
    }
}

// The kept table is not listed here, as Awake builds it.
void UITextManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("basicUITextList", basicUITextList);
    v("subUITextList", subUITextList);
    v("subUITextFileName", subUITextFileName);
    v("storeUITextTarget", storeUITextTarget);
}

}  // namespace game
