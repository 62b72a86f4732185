#pragma once

#include <string>
#include <vector>

#include "game/autoplay/AutoplayFinger.h"
#include "game/midnight/MidnightManager.h"
#include "game/records/StageInfo.h"
#include "tests/support/EngineHarness.h"

namespace game::testing {

// A shipped midnight scene in the headless engine, with a pointer to play it by (its moves and aims
// are the autoplay's, in game/autoplay/MidnightPointer.h).
class MidnightFixture {
public:
    explicit MidnightFixture(double frameSeconds = 1.0 / 60.0);
    void Load(const std::string& title);
    void Seconds(float seconds);
    MidnightManager& Manager();
    std::vector<StageInfo> Records();
    void SeedRecords(const std::vector<std::string>& names);

    engine::testing::EngineHarness h;
    AutoplayFinger finger;
};

}  // namespace game::testing
