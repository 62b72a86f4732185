#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/menu/StageCompletionStatus.h"
#include "game/records/StageInfo.h"

namespace game {

// What one stage list shows, worked out from the stored records alone, so the list component only
// puts it on screen and stores the flags.
struct StageEntryView {
    std::string stageName;        // the record's name
    std::string targetStageName;  // the scene a tap loads
    std::string titleKey;         // "STAGE_101_TITLE"
    StageCompletionStatus status = StageCompletionStatus::LOCKED;
    std::string scoreText;  // empty: no score line
    // A locked entry opens once the entry before it in the list is cleared: that one's title key
    // (empty when the entry is open, or has none before it).
    std::string lockedBehindTitleKey;
};

struct StageListView {
    std::vector<std::vector<StageEntryView>> pages;
    int completed = 0;
    int total = 0;
    bool allCleared = false;
    int lastPlayedDay = 0;
};

class StageListRules {
public:
    static constexpr int STORY_LIST = 0;
    static constexpr int EXTRA_LIST = 1;

    // `entriesPerPage` gives each page's entry count. `startDay` is the page shown before any record
    // says otherwise; `latestPlayedStage` is "LATEST_PLAYED_STAGE" and chooses the page only when
    // the content is all cleared (`flagCleared`: its stored flag after this build).
    static StageListView Build(int listIndex, const std::vector<int>& entriesPerPage,
                               const std::vector<StageInfo>& records, int startDay);
    static std::optional<int> DayOfLatestPlayed(int listIndex, const std::string& latestPlayedStage);

    static std::string ScoreLine(const StageInfo& record);
};

}  // namespace game
