#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Text.h"

namespace game {

struct RankRow;

// One row of an online leaderboard.
class PlayerRankPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> clearTime;
    engine::Ref<engine::Text> usedItemNum;
    engine::Ref<engine::Text> unusualDataText;
    engine::Color darkTextColor{0.45f, 0.45f, 0.45f, 1.0f};

    void Fill(const RankRow& row);
    // A score no real clear can make: marked, and greyed out.
    void SetAsUnusualData();

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace game
