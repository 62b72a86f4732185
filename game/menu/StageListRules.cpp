/*
 * Turns stored stage records into what a stage list displays, without touching the screen. Build
 * derives each entry's record name page by page, looks it up and sets the status: a cleared record
 * is completed, an uncleared one unlocked, and a missing one locked unless it opens its page.
 * DayOfLatestPlayed goes the other way, from a stage name to a 0-based page, so its character
 * positions depend on the name formats built here.
 */
#include "game/menu/StageListRules.h"

#include <algorithm>

#include "game/menu/ScoreTexts.h"
#include "game/stage/StageManager.h"

namespace game {

namespace {
// The result points into records and is valid only while that vector lives unchanged; null means
// no record.
const StageInfo* FindRecord(const std::vector<StageInfo>& records, const std::string& name) {
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const StageInfo& r) { return r.GetStageName() && *r.GetStageName() == name; });
    return it == records.end() ? nullptr : &*it;
}

std::string TwoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}
}  // namespace

// Day 2, entry 3 gives "Stage203".
std::string StageListRules::StoryStageName(int day, int entry) {
    return "Stage" + std::to_string(day) + "0" + std::to_string(entry);
}

std::string StageListRules::ExtraStageName(int number) {
    return "StageA" + TwoDigits(number);
}

std::string StageListRules::ScoreLine(const StageInfo& record) {
    if (record.GetStageName() == StageManager::ENDING_STAGE_NAME)
        return "\xE2\x94\x94 Ending";
    return "\xE2\x94\x94 " + MinSecText(record.GetClearTime()) + ", " +
           UsedOfTotal(record.GetUsedItemNum(), record.GetTotalItemNum(), "/");
}

StageListView StageListRules::Build(int listIndex, const std::vector<int>& entriesPerPage,
                                    const std::vector<StageInfo>& records, int startDay) {
    StageListView view;
    view.allCleared = true;
    view.lastPlayedDay = startDay;
    const bool story = listIndex == STORY_LIST;
    for (size_t p = 0; p < entriesPerPage.size(); ++p) {
        const int day = static_cast<int>(p) + 1;
        std::vector<StageEntryView>& page = view.pages.emplace_back();
        for (int e = 0; e < entriesPerPage[p]; ++e) {
            ++view.total;
            StageEntryView entry;
            if (story) {
                entry.stageName = StoryStageName(day, e + 1);
                // The first story entry of day 2 keeps the record name "Stage201" but targets
                // "StageM02"; the others target their own name.
                entry.targetStageName = e == 0 ? "StageM0" + std::to_string(day) : entry.stageName;
                entry.titleKey = "STAGE_" + std::to_string(day) + "0" + std::to_string(e + 1) + "_TITLE";
            } else {
                // Numbers step by seven per page, so page 1 starts at 8 ("StageA08"). More than
                // seven entries on a page would run into the next page's numbers.
                const int n = 1 + 7 * static_cast<int>(p) + e;
                entry.stageName = entry.targetStageName = ExtraStageName(n);
                entry.titleKey = "STAGE_A" + TwoDigits(n) + "_TITLE";
            }
            if (const StageInfo* record = FindRecord(records, entry.stageName)) {
                if (record->GetIsCleared()) {
                    ++view.completed;
                    entry.status = StageCompletionStatus::COMPLETED;
                    entry.scoreText = ScoreLine(*record);
                } else {
                    entry.status = StageCompletionStatus::UNLOCKED;
                    view.allCleared = false;
                }
                // Overwritten as the loop advances, so the furthest page with a recorded or opened
                // entry wins, not the most recently played one.
                view.lastPlayedDay = static_cast<int>(p);
            } else {
                view.allCleared = false;
                // Without its own record, the first entry of a story day still opens once that
                // day's "StageM0" record exists, cleared or not. In the other list only the very
                // first entry opens this way.
                const bool opensPage =
                    e == 0 &&
                    (story ? FindRecord(records, "StageM0" + std::to_string(day)) != nullptr : p == 0);
                if (opensPage) {
                    entry.status = StageCompletionStatus::UNLOCKED;
                    view.lastPlayedDay = static_cast<int>(p);
                }
            }
            page.push_back(std::move(entry));
        }
    }
    return view;
}

// In the story list "StageM02" and "Stage203" both give page 1. A name of the wrong shape gives
// nullopt, and the caller then keeps its own page.
std::optional<int> StageListRules::DayOfLatestPlayed(int listIndex, const std::string& name) {
    auto digit = [&](size_t i) {
        return i < name.size() && name[i] >= '0' && name[i] <= '9' ? name[i] - '0' : -1;
    };
    // Guarantees that name[5] exists below; digit() checks its own bounds and returns -1 for a
    // missing or non-digit character.
    if (name.size() < 6)
        return std::nullopt;
    if (listIndex == EXTRA_LIST) {
        if (name[5] != 'A' || digit(6) < 0 || digit(7) < 0)
            return std::nullopt;
        return (digit(6) * 10 + digit(7)) / 8;
    }
    if (name[5] == 'M')
        return digit(7) > 0 ? std::optional<int>(digit(7) - 1) : std::nullopt;
    if (name[5] != 'A' && name.rfind("Stage", 0) == 0 && name.find("Instant") == std::string::npos &&
        digit(5) > 0)
        return digit(5) - 1;
    return std::nullopt;
}

}  // namespace game
