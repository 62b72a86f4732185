/*
 * Lets a test set the stored stage records and the cloud save separately, then compare the two
 * after the game has run. SetLocal and SetCloud each write a record list with its time stamp, and
 * Local and Cloud read the result back in decoded form. The fixture hands over the scripted
 * services before it asks for the manager, and steps the harness once so that start-up is over
 * when a test begins. The Describe overloads turn records into text that is easy to compare and to
 * read in a failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScriptedGameServices.h"
#include "tests/support/StageRecords.h"

namespace game {

// The two sides a synchronisation keeps in step: the stored record list, and the cloud saved game
// of the scripted services' signed-in player.
class RecordSides {
protected:
    using Call = ScriptedGameServices::Call;
    using Outcome = ScriptedGameServices::Outcome;
    static inline const std::string SAVE = "STAGE_INFO_PACKAGE_2";

    void SetLocal(const std::vector<StageInfo>& list, const std::string& stamp) {
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
        engine::Prefs::SetString(SaveAndLoad::LATEST_UPDATE_TIME, stamp);
    }
    std::vector<StageInfo> Local() const {
        return SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    }
    void SetCloud(const std::vector<StageInfo>& list, const std::string& stamp) {
        StageInfoPackage package;
        package.SetStageInfoList(list);
        package.SetLatestUpdateTime(stamp);
        services->PutSavedGame(SAVE, SerializeStoredValue(package));
    }
    // std::get throws if the saved bytes decode to another type, so a wrong kind of save ends the
    // test instead of reading as an empty package.
    StageInfoPackage Cloud() const {
        return std::get<StageInfoPackage>(DeserializeStoredValue(services->SavedGame(SAVE).bytes));
    }

    // As a member of a base class it is destroyed after the fixture's own harness.
    std::shared_ptr<ScriptedGameServices> services = std::make_shared<ScriptedGameServices>();
};

// The game over its real content with the scripted services, signed in, the manager made and its
// first sign-in check done.
class ScriptedServices : public ::testing::Test, protected RecordSides {
protected:
    void SetUp() override {
        RegisterGameTypes();
        services->SetSignedIn(true);
        GPGSManager::UseServices(services);
        manager = GPGSManager::GetInstance();
        h.Step(1);
        // Drops what start-up wrote to both logs, so a test finds just the calls and lines that
        // follow its own steps.
        services->callLog.clear();
        h.log.Clear();
    }

    engine::testing::EngineHarness h{engine::testing::SourceDir() / "content"};
    GPGSManager* manager = nullptr;
};

// The first-clear values stand in angle brackets: integer times 12 and 15 with item counts 3 and 4
// give "Stage101 cleared 12s <15s> 3 <4>".
inline std::string Describe(const StageInfo& r) {
    return r.GetStageName().value_or("<null>") + (r.GetIsCleared() ? " cleared " : " open ") +
           std::to_string(r.GetClearTime()) + "s <" + std::to_string(r.GetFirstClearTime()) + "s> " +
           std::to_string(r.GetUsedItemNum()) + " <" + std::to_string(r.GetFirstUsedItemNum()) + ">";
}

inline std::vector<std::string> Describe(const std::vector<StageInfo>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(Describe(r));
    return out;
}

}  // namespace game
