// Six games on one preference file and one services file, each clearing a stage at the same time:
// every clear ends up in the stored record list and in the cloud saved game, round after round.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/services/LocalServiceDb.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::testing::StartedProgram;

constexpr int ROUNDS = 20;
const std::vector<std::string> STAGES{"Stage101", "Stage102", "Stage103", "Stage104", "Stage105", "Stage106"};

std::set<std::string> Cleared(const std::vector<StageInfo>& records) {
    std::set<std::string> names;
    for (const StageInfo& r : records)
        if (r.GetIsCleared() && r.GetStageName())
            names.insert(*r.GetStageName());
    return names;
}

std::vector<StageInfo> StoredRecords(const fs::path& prefs) {
    engine::Prefs::Open(prefs, engine::Prefs::Access::READ_ONLY);
    const std::string text = engine::Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY);
    engine::Prefs::Close();
    return DecodeStoredTextAs<std::vector<StageInfo>>(text);
}

std::vector<StageInfo> CloudRecords(const fs::path& services, const std::string& accountName) {
    LocalServiceDb db(services, engine::StoreFile::Access::READ_ONLY);
    for (const auto& account : db.Accounts())
        if (account.name == accountName)
            return std::get<StageInfoPackage>(
                       DeserializeStoredValue(
                           db.OpenSavedGame(account.id, SaveAndLoad::STAGE_INFO_PACKAGE).bytes,
                           StoredKind::PACKAGE))
                .GetStageInfoList();
    ADD_FAILURE() << "no account " << accountName;
    return {};
}

// Every game's clear in the stored list of the file it played on and in the cloud saved game they
// share. `ownPrefs`: six devices on one account, each with its own preference file, so only the
// cloud saved game brings the clears together.
void PlaySixAtOnce(bool ownPrefs) {
    const std::set<std::string> all(STAGES.begin(), STAGES.end());
    engine::testing::TempDir dir;
    const fs::path services = dir.path() / "services.sqlite";
    auto prefsOf = [&](const std::string& stage) {
        return dir.path() / (ownPrefs ? stage + ".sqlite" : "prefs.sqlite");
    };
    std::vector<std::unique_ptr<StartedProgram>> games;
    for (const std::string& stage : STAGES)
        games.push_back(std::make_unique<StartedProgram>(
            std::vector<std::string>{engine::testing::QuadviewPath().string(), "--headless", "--prefs",
                                     prefsOf(stage).string(), "--services", services.string(), "--account",
                                     "Six", "--scene", stage, "--autoplay"},
            dir.path() / (stage + ".log")));
    for (size_t i = 0; i < games.size(); ++i)
        ASSERT_EQ(games[i]->Wait(), 0) << STAGES[i] << " did not finish:\n"
                                       << engine::testing::ReadFile(dir.path() / (STAGES[i] + ".log"));
    EXPECT_EQ(Cleared(CloudRecords(services, "Six")), all) << "the cloud saved game";
    for (const std::string& stage : STAGES) {
        const std::set<std::string> stored = Cleared(StoredRecords(prefsOf(stage)));
        if (ownPrefs)
            EXPECT_EQ(stored.count(stage), 1u) << stage << "'s own record list";
        else
            EXPECT_EQ(stored, all) << "the record list";
    }
}

TEST(SixGamesAtOnce, EveryClearReachesTheSharedRecordListAndTheCloudSave) {
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlaySixAtOnce(false);
    }
}

TEST(SixGamesAtOnce, SixDevicesOnOneAccountMeetInTheCloudSave) {
    for (int round = 0; round < ROUNDS / 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlaySixAtOnce(true);
    }
}

}  // namespace
}  // namespace game
