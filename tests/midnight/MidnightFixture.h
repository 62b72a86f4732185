#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/midnight/MidnightManager.h"
#include "game/progress/StageInfo.h"
#include "tests/support/EngineHarness.h"

namespace game::testing {

// A shipped midnight scene in the headless engine, with a pointer to play it by.
class MidnightFixture {
public:
    MidnightFixture();
    void Load(const std::string& title);
    void Seconds(float seconds);
    MidnightManager& Manager();
    engine::Vector2 OnScreen(const engine::Transform& t);
    std::vector<StageInfo> Records();
    void SeedRecords(const std::vector<std::string>& names);
    std::string ActiveTitle();

    template <typename T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        engine::World::Get().ForEachObject([&](engine::GameObject& go) {
            if (go.activeInHierarchy())
                if (T* c = go.GetComponent<T>())
                    out.push_back(c);
            return true;
        });
        return out;
    }

    engine::testing::EngineHarness h;
    AutoplayFinger finger;
};

}  // namespace game::testing
