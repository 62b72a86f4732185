/*
 * Gives test buttons two actions: one empties the preference store, the other overwrites the cloud
 * saved game with the local records. Reflect registers both by name along with the stage name
 * field.
 */
#include "game/progress/KillPrefButton.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/common/Preferences.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

void KillPrefButton::OnKillPrefButtonClicked() {
    engine::Prefs::DeleteAll();
}

void KillPrefButton::OnKillCloudButtonClicked() {
    const std::string stamp = SaveAndLoad::GetCurrentTime();
    std::vector<StageInfo> list;
    engine::Prefs::WriteTransaction([&] {
        list = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        StageInfo first;
        first.SetStageName(firstStageName);
        // The local list and stamp are rewritten only when the record is added; otherwise the new
        // stamp goes to the cloud alone. The upload follows the transaction and is dropped without
        // a sign-in.
        if (std::find(list.begin(), list.end(), first) == list.end()) {
            list.push_back(first);
            SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
            prefs::LATEST_UPDATE_TIME.Set(stamp);
        }
    });
    GPGSManager* manager = GPGSManager::GetInstance();
    manager->ForceUpdateCloud(manager->Config().savedGame, std::move(list), stamp);
}

void KillPrefButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("firstStageName", firstStageName);
    v.Method("OnKillPrefButtonClicked", [this] { OnKillPrefButtonClicked(); });
    v.Method("OnKillCloudButtonClicked", [this] { OnKillCloudButtonClicked(); });
}

}  // namespace game
