/*
 * Matches a cleared stage against a fixed table and reports the achievement it earns.
 * UnlockAchievement stops early for a signed-out player or a stage without a row, then tests the
 * row's condition, logs, and hands the identifier to the services manager. The table holds
 * configuration names, which are turned into identifiers only at the moment of reporting.
 */
#include "game/progress/Achievement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/Preferences.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/progress/Stage803Achievement.h"

namespace game {

const std::vector<AchievementRow>& AchievementTable() {
    using C = AchievementRow::Condition;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<AchievementRow> table{
        {"STAGE105_FEW_ITEMS", "Stage105", C::MAX_ITEMS, 6, true},
        {"STAGE106_CLEAR", "Stage106", C::NONE, 0, false},
        {"STAGE205_FEW_ITEMS", "Stage205", C::MAX_ITEMS, 6, false},
        {"STAGE303_CLEAR", "Stage303", C::NONE, 0, false},
        {"STAGE407_FAST", "Stage407", C::MAX_TIME, 55, true},
        {"STAGE503_FEW_ITEMS", "Stage503", C::MAX_ITEMS, 9, false},
        {"STAGE602_CLEAR", "Stage602", C::NONE, 0, false},
        {"STAGE605_FEW_ITEMS", "Stage605", C::MAX_ITEMS, 16, false},
        {"STAGE607_CLEAR", "Stage607", C::NONE, 0, false},
        {"STAGE703_CLEAR", "Stage703", C::NONE, 0, false},
        {"STAGE707_FAST", "Stage707", C::MAX_TIME, 60, false},
        {"STAGE803_STILL_VIEW", "Stage803", C::STILL_VIEW, 0, false},
        {"ENDING_SEEN", "Stage807", C::NONE, 0, false},
        {"MIDNIGHT_SLIDE", "Midnight-Slide", C::NONE, 0, false},
        {"MIDNIGHT_ARRANGE", "Midnight-Arrange", C::NONE, 0, false},
        {"STAGEA01_CLEAR", "StageA01", C::NONE, 0, false},
        {"STAGEA08_STILL_VIEW", "StageA08", C::STILL_VIEW, 0, false},
        {"STAGEA12_FEW_ITEMS", "StageA12", C::MAX_ITEMS, 22, false},
        {"STAGEA14_CLEAR", "StageA14", C::NONE, 0, false},
    };
    return table;
}

void Achievement::UnlockAchievement(const std::string& stageName, int usedItemNum, float clearTime) {
    if (prefs::LOGGED_IN.Get() == 0)
        return;
    const auto& table = AchievementTable();
    // The first row with the stage's name wins, so a second row for the same stage would never be
    // reached.
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const AchievementRow& r) { return r.stageName == stageName; });
    if (row == table.end())
        return;
    bool met = true;
    switch (row->condition) {
        case AchievementRow::Condition::NONE:
            break;
        case AchievementRow::Condition::MAX_ITEMS:
            // The limit itself still qualifies: on Stage105 a clear with 6 items passes and one
            // with 7 fails.
            met = static_cast<float>(usedItemNum) <= row->limit;
            break;
        case AchievementRow::Condition::MAX_TIME:
            met = clearTime <= row->limit;
            break;
        case AchievementRow::Condition::STILL_VIEW: {
            auto* view = gameObject()->GetComponent<Stage803Achievement>();
            // A stage object without the view component fails the condition, just as a moved
            // camera does.
            met = view && !view->cameraMoved;
            break;
        }
    }
    // Logging doesn't mean earning: Stage205 cleared with 7 items is logged, then stops at the
    // check below, while Stage105 with 7 items isn't even logged.
    if (!row->logOnlyWhenMet || met)
        engine::Log("Achievement - " + stageName);
    if (!met)
        return;
    GPGSManager* manager = GPGSManager::GetInstance();
    manager->ReportAchievement(manager->Config().AchievementId(row->configName));
}

}  // namespace game
