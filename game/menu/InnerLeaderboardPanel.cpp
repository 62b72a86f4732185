/*
 * Fills the first-play and best-play boards and switches between them. Local totals arrive first
 * through UpdateMyScore; a fetched score page then goes to UpdateLboardScrollview, which asks for
 * the profiles of its players, and the answer reaches OnUsersLoaded, which rebuilds the rows and
 * the player's own entry. After two such answers the button that opens the boards is told. The
 * item total kept by UpdateMyScore is used again when online values are drawn, so it has to be set
 * before them.
 */
#include "game/menu/InnerLeaderboardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/common/TimeTexts.h"
#include "game/menu/InnerLeaderboardButton.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/PlayerRankPanel.h"
#include "game/menu/RankRows.h"
#include "game/menu/ScoreTexts.h"
#include "game/progress/GPGSManager.h"

namespace game {

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}
}  // namespace

// Shows the saved totals until OnUsersLoaded overwrites them with the online entry. The total is
// kept because a board value holds only used items and seconds, so the "used / total" texts drawn
// later need it from here.
void InnerLeaderboardPanel::UpdateMyScore(LeaderboardType type, int usedItemNum, int total, float clearTime) {
    const bool fp = type == LeaderboardType::FIRST_PLAY;
    SetText(fp ? fpMyUsedItem : bpMyUsedItem, UsedOfTotal(usedItemNum, total, " / "));
    SetText(fp ? fpMyClearTime : bpMyClearTime, MinSecText(clearTime));
    totalItemNum = total;
}

// The tab of the board on show is made non-interactable, so only the other one can be clicked.
// Every value other than FIRST_PLAY selects best play.
void InnerLeaderboardPanel::OnModeButtonClicked(int type) {
    const bool fp = type == static_cast<int>(LeaderboardType::FIRST_PLAY);
    menu::SetInteractable(fpButton, !fp);
    menu::SetInteractable(bpButton, fp);
    if (fpButtonImage)
        fpButtonImage->SetColor(fp ? selectedImageColor : idleImageColor);
    if (bpButtonImage)
        bpButtonImage->SetColor(fp ? idleImageColor : selectedImageColor);
    if (fpButtonText)
        fpButtonText->SetColor(fp ? selectedTextColor : idleTextColor);
    if (bpButtonText)
        bpButtonText->SetColor(fp ? idleTextColor : selectedTextColor);
    menu::SetShown(fpPanel, fp);
    menu::SetShown(bpPanel, !fp);
}

void InnerLeaderboardPanel::UpdateLboardScrollview(LeaderboardType type, const ScorePage& data) {
    std::vector<std::string> ids;
    for (const ScoreEntry& score : data.scores) ids.push_back(score.playerId);
    // The profiles may arrive after this panel is gone. The callback therefore holds a Ref and
    // tests it, where a captured raw pointer could dangle.
    engine::Ref<InnerLeaderboardPanel> self(this);
    GPGSManager::GetInstance()->LoadUsers(
        type, data, ids,
        [self](LeaderboardType t, const ScorePage& page, const std::optional<std::vector<PlayerProfile>>& p) {
            if (self)
                self->OnUsersLoaded(t, page, p);
        });
}

void InnerLeaderboardPanel::OnUsersLoaded(LeaderboardType type, const ScorePage& data,
                                          const std::optional<std::vector<PlayerProfile>>& profiles) {
    const bool fp = type == LeaderboardType::FIRST_PLAY;
    engine::RectTransform* content = fp ? fpContent : bpContent;
    if (content) {
        // The children are gathered first, so that none is destroyed while the content's own child
        // list is being walked.
        std::vector<engine::GameObject*> old;
        for (engine::Transform* child : content->children()) old.push_back(child->gameObject());
        for (engine::GameObject* go : old) engine::DestroyImmediate(go);
    }
    // An empty profiles optional is passed on as it is, so rows are still asked for when no
    // profiles came back.
    const std::vector<RankRow> rows = BuildRankRows(data.scores, profiles, totalItemNum, MIN_USED_ITEM_NUM);
    if (content && playerRankPanelPrefab) {
        // The height follows the row count and the width stays as it was. Ten rows give 1100, with
        // the first row at y 0 and the fourth at -330.
        content->SetSizeDelta({content->sizeDelta().x, ROW_HEIGHT * static_cast<float>(rows.size())});
        for (size_t i = 0; i < rows.size(); ++i) {
            engine::GameObject* go = engine::Instantiate(*playerRankPanelPrefab, content);
            go->rectTransform()->SetAnchoredPosition({0.0f, -ROW_HEIGHT * static_cast<float>(i)});
            if (auto* row = go->GetComponent<PlayerRankPanel>())
                row->Fill(rows[i]);
        }
    }
    const char* board = fp ? "FIRST_PLAY" : "BEST_PLAY";
    // An online value of 0 is treated like a missing entry: the player's own line is hidden and
    // the warning text takes its place.
    if (data.playerScore && data.playerScore->value != 0) {
        const BoardValue v = SplitBoardValue(data.playerScore->value);
        menu::SetShown(fp ? fpMyInnerPanel : bpMyInnerPanel, true);
        menu::SetShown(fp ? fpWarningText : bpWarningText, false);
        SetText(fp ? fpMyRank : bpMyRank, std::to_string(data.playerScore->rank));
        SetText(fp ? fpMyUsedItem : bpMyUsedItem,
                UsedOfTotal(static_cast<int>(v.usedItems), totalItemNum, " / "));
        SetText(fp ? fpMyClearTime : bpMyClearTime, HourMinSecText(v.seconds));
        engine::Log(std::string("Local User Score (") + board + "): #" +
                    std::to_string(data.playerScore->rank) + ", " + std::to_string(data.playerScore->value));
    } else {
        menu::SetShown(fp ? fpMyInnerPanel : bpMyInnerPanel, false);
        menu::SetShown(fp ? fpWarningText : bpWarningText, true);
        engine::Log(std::string("Local User Score (") + board + "): null");
    }
    // The flag pairs the answers: the first sets it, the second clears it and reports to the
    // button. The board type plays no part, so either board may arrive first.
    if (oneScrollviewUpdated) {
        oneScrollviewUpdated = false;
        if (innerLboardButton)
            innerLboardButton->OnLboardScrollviewUpdated(true);
    } else {
        oneScrollviewUpdated = true;
    }
}

void InnerLeaderboardPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fpButton", fpButton);
    v("bpButton", bpButton);
    v("fpButtonImage", fpButtonImage);
    v("bpButtonImage", bpButtonImage);
    v("fpButtonText", fpButtonText);
    v("bpButtonText", bpButtonText);
    v("selectedImageColor", selectedImageColor);
    v("selectedTextColor", selectedTextColor);
    v("idleTextColor", idleTextColor);
    v("idleImageColor", idleImageColor);
    v("playerRankPanelPrefab", playerRankPanelPrefab);
    v("fpPanel", fpPanel);
    v("bpPanel", bpPanel);
    v("fpContent", fpContent);
    v("bpContent", bpContent);
    v("fpMyRank", fpMyRank);
    v("bpMyRank", bpMyRank);
    v("fpMyUsedItem", fpMyUsedItem);
    v("bpMyUsedItem", bpMyUsedItem);
    v("fpMyClearTime", fpMyClearTime);
    v("bpMyClearTime", bpMyClearTime);
    v("fpMyInnerPanel", fpMyInnerPanel);
    v("bpMyInnerPanel", bpMyInnerPanel);
    v("fpWarningText", fpWarningText);
    v("bpWarningText", bpWarningText);
    v("innerLboardButton", innerLboardButton);
    // A registered action takes no argument, so each tab value needs an entry of its own.
    v.Method("OnModeButtonClicked(0)", [this] { OnModeButtonClicked(0); });
    v.Method("OnModeButtonClicked(1)", [this] { OnModeButtonClicked(1); });
}

}  // namespace game
