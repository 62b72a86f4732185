/*
 * Runs midnight scenes in a headless engine for the tests: it loads a scene, steps it in fixed
 * frames, and reads or seeds the saved stage records through SaveAndLoad.
 */
#include "tests/midnight/MidnightFixture.h"

#include <cmath>

#include "game/progress/SaveAndLoad.h"
#include "game/registry/ComponentRegistry.h"
#include "tests/support/StageRecords.h"

namespace game::testing {

// The comma expression registers the game's types before the harness is constructed. `finger`
// reads `h.engine`, so `h` must stay declared ahead of it.
MidnightFixture::MidnightFixture(double frameSeconds)
    : h((RegisterGameTypes(), engine::testing::SourceDir() / "content"), frameSeconds),
      finger(*h.engine, 1 << 30) {}

void MidnightFixture::Load(const std::string& title) {
    h.LoadScene(title);
    h.Step();
}

void MidnightFixture::Seconds(float seconds) {
    // Rounds instead of truncating, so 10.5 s at 1/60 s gives 630 frames even when the division
    // lands just below.
    h.Step(static_cast<int>(std::lround(seconds / h.platform.frameSeconds)));
}

MidnightManager& MidnightFixture::Manager() {
    return *MidnightManager::Find();
}

std::vector<StageInfo> MidnightFixture::Records() {
    return SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
}

void MidnightFixture::SeedRecords(const std::vector<std::string>& names) {
    std::vector<StageInfo> list;
    for (const std::string& name : names) list.push_back(Record(name).Cleared());
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
}

}  // namespace game::testing
