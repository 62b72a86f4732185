#include "game/progress/RecordDump.h"

#include <cmath>
#include <cstdio>

#include "game/common/Preferences.h"
#include "game/progress/SaveAndLoad.h"

namespace game {
namespace {

// Whole seconds, cut towards zero. Formatted from the float itself: a cast to int would be undefined
// for the huge or non-finite times a damaged record may hold.
std::string WholeSeconds(float seconds) {
    if (std::isnan(seconds)) {
        return "NaN";
    }
    if (std::isinf(seconds)) {
        return seconds > 0 ? "Infinity" : "-Infinity";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(static_cast<double>(seconds)) + 0.0);
    return text;
}

}  // namespace

std::string BuildRecordDumpText() {
    std::string text = "Latest played stage: " +
                       (prefs::LATEST_PLAYED_STAGE.Has() ? prefs::LATEST_PLAYED_STAGE.Get() : "None") + "\n" +
                       "Is All Cleared: " + std::to_string(prefs::IS_KAV_ALL_CLEARED.Get()) + "\n" +
                       "Ending Played: " + std::to_string(prefs::ENDING_PLAYED.Get()) + "\n";
    for (const StageInfo& info :
         SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY)) {
        text += info.GetStageName().value_or("") + " / " + (info.GetIsCleared() ? "True" : "False") + " / " +
                WholeSeconds(info.GetClearTime()) + " <" + WholeSeconds(info.GetFirstClearTime()) + "> " +
                "\n";
        text += std::to_string(info.GetUsedItemNum()) + " / " + std::to_string(info.GetTotalItemNum()) +
                " <" + std::to_string(info.GetFirstUsedItemNum()) + "> " + "\n";
    }
    return text;
}

}  // namespace game
