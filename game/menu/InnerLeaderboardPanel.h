/*
 * Declares the panel that holds both online boards and shows one at a time. Most fields come in fp
 * and bp twins, and the drawing methods pick a twin by LeaderboardType, so a widget added for one
 * board needs its partner for the other. The two boards share only the item total, the colours,
 * the row prefab and the flag that pairs their answers.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scores/LeaderboardType.h"
#include "game/scores/ScoreRules.h"
#include "game/services/GameServices.h"

namespace game {

class InnerLeaderboardButton;

// The online face of the leaderboard panel: the first-play and best-play boards, each with its
// ranked rows and the player's own entry.
class InnerLeaderboardPanel : public engine::Behaviour {
public:
    static constexpr int MIN_USED_ITEM_NUM = scores::MIN_USED_ITEM_NUM;
    static constexpr float ROW_HEIGHT = 110.0f;

    engine::Ref<engine::Button> fpButton;
    engine::Ref<engine::Button> bpButton;
    engine::Ref<engine::Image> fpButtonImage;
    engine::Ref<engine::Image> bpButtonImage;
    engine::Ref<engine::Text> fpButtonText;
    engine::Ref<engine::Text> bpButtonText;
    engine::Color selectedImageColor = engine::Color::white();
    engine::Color selectedTextColor{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Color idleTextColor = engine::Color::white();
    // Alpha 0 makes the idle tab's image invisible and leaves just its text, hence the white idle
    // text colour.
    engine::Color idleImageColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<engine::Prefab> playerRankPanelPrefab;
    engine::Ref<engine::GameObject> fpPanel;
    engine::Ref<engine::GameObject> bpPanel;
    engine::Ref<engine::RectTransform> fpContent;
    engine::Ref<engine::RectTransform> bpContent;
    engine::Ref<engine::Text> fpMyRank;
    engine::Ref<engine::Text> bpMyRank;
    engine::Ref<engine::Text> fpMyUsedItem;
    engine::Ref<engine::Text> bpMyUsedItem;
    engine::Ref<engine::Text> fpMyClearTime;
    engine::Ref<engine::Text> bpMyClearTime;
    engine::Ref<engine::GameObject> fpMyInnerPanel;
    engine::Ref<engine::GameObject> bpMyInnerPanel;
    // Takes the place of fpMyInnerPanel when the player has no entry; exactly one of the two is
    // shown after a load.
    engine::Ref<engine::GameObject> fpWarningText;
    engine::Ref<engine::GameObject> bpWarningText;
    // Written by UpdateMyScore; it stays 0 until the first call.
    int totalItemNum = 0;
    bool oneScrollviewUpdated = false;
    engine::Ref<InnerLeaderboardButton> innerLboardButton;

    void UpdateMyScore(LeaderboardType type, int usedItemNum, int total, float clearTime);
    void OnModeButtonClicked(int type);
    void UpdateLboardScrollview(LeaderboardType type, const ScorePage& data);
    void OnUsersLoaded(LeaderboardType type, const ScorePage& data,
                       const std::optional<std::vector<PlayerProfile>>& profiles);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    // A load cut short can leave one answer counted. Without this reset, the first answer after
    // reopening would pass for the second.
    void OnEnable() override { oneScrollviewUpdated = false; }
};

}  // namespace game
