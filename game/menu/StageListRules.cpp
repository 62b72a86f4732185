/*
 * Works out what a stage list shows from the stored records. Build walks the pages in order and
 * gives each entry its names, its status and, when cleared, its score line, while it keeps the
 * totals and the page to open on. DayOfLatestPlayed finds a page from a stage name instead.
 * Nothing is stored between calls.
 */
#include "game/menu/StageListRules.h"

#include <algorithm>

#include "game/common/StageName.h"
#include "game/common/TimeTexts.h"
#include "game/menu/ScoreTexts.h"

namespace game {

namespace {
// The result points into `records`, so it is valid only while that vector is unchanged; null means
// the stage has no record.
const StageInfo* FindRecord(const std::vector<StageInfo>& records, const std::string& name) {
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const StageInfo& r) { return r.GetStageName() && *r.GetStageName() == name; });
    return it == records.end() ? nullptr : &*it;
}
}  // namespace

std::string StageListRules::ScoreLine(const StageInfo& record) {
    // The ending has neither a time nor an item count in its line.
    if (record.GetStageName() == StageName::ENDING_STAGE)
        return "\xE2\x94\x94 Ending";
    return "\xE2\x94\x94 " + MinSecText(record.GetClearTime()) + ", " +
           UsedOfTotal(record.GetUsedItemNum(), record.GetTotalItemNum(), "/");
}

StageListView StageListRules::Build(int listIndex, const std::vector<int>& entriesPerPage,
                                    const std::vector<StageInfo>& records, int startDay) {
    StageListView view;
    // Starts true and is cleared by the first entry that is locked or not completed, so a list
    // without entries counts as all cleared.
    view.allCleared = true;
    view.lastPlayedDay = startDay;
    const bool story = listIndex == STORY_LIST;
    std::string previousTitleKey;
    for (size_t p = 0; p < entriesPerPage.size(); ++p) {
        const int day = static_cast<int>(p) + 1;
        std::vector<StageEntryView>& page = view.pages.emplace_back();
        for (int e = 0; e < entriesPerPage[p]; ++e) {
            ++view.total;
            StageEntryView entry;
            if (story) {
                entry.stageName = StageName::Story(day, e + 1);
                // The first entry of a day loads the midnight scene, but its record is still
                // looked up under the story stage's own name.
                entry.targetStageName = e == 0 ? StageName::Midnight(day) : entry.stageName;
            } else {
                // Numbering goes by the fixed page size, not by the entry counts, so a short page
                // leaves a gap in the numbers instead of shifting later pages.
                const int n = 1 + StageName::EXTRA_STAGES_PER_PAGE * static_cast<int>(p) + e;
                entry.stageName = entry.targetStageName = StageName::Extra(n);
            }
            entry.titleKey = StageName(entry.stageName).TitleKey();
            if (const StageInfo* record = FindRecord(records, entry.stageName)) {
                if (record->GetIsCleared()) {
                    ++view.completed;
                    entry.status = StageCompletionStatus::COMPLETED;
                    entry.scoreText = ScoreLine(*record);
                } else {
                    entry.status = StageCompletionStatus::UNLOCKED;
                    view.allCleared = false;
                }
                // A page index counted from zero. Later entries overwrite it, so it ends at the
                // last page that has a record or an opened first entry.
                view.lastPlayedDay = static_cast<int>(p);
            } else {
                view.allCleared = false;
                // Without a record of its own, a page's first entry is open if the day's midnight
                // stage has a record or, in the extra list, if it is on the first page.
                const bool opensPage =
                    e == 0 && (story ? FindRecord(records, StageName::Midnight(day)) != nullptr : p == 0);
                if (opensPage) {
                    entry.status = StageCompletionStatus::UNLOCKED;
                    view.lastPlayedDay = static_cast<int>(p);
                } else {
                    // The key carries over from page to page: the first entry of page two names
                    // the last entry of page one.
                    entry.lockedBehindTitleKey = previousTitleKey;
                }
            }
            // Copied before the push, which moves the entry's strings away.
            previousTitleKey = entry.titleKey;
            page.push_back(std::move(entry));
        }
    }
    return view;
}

std::optional<int> StageListRules::DayOfLatestPlayed(int listIndex, const std::string& latestPlayedStage) {
    const StageName name(latestPlayedStage);
    if (listIndex == EXTRA_LIST)
        return name.ExtraPage();
    // A stage played "Instant" (straight from a tool) does not move the story's page.
    if (!name.IsMidnight() && latestPlayedStage.find("Instant") != std::string::npos)
        return std::nullopt;
    const std::optional<int> day = name.Day();
    // Days count from one and pages from zero, so day 3 gives page 2.
    return day ? std::optional<int>(*day - 1) : std::nullopt;
}

}  // namespace game
