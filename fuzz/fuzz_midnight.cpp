// The midnight files (phrases, and word groups with their accepted orders) are a writer's text:
// whatever bytes they hold must give phrases and words on the screen with orders that can be met,
// or a ContentTextError naming the line; never a crash, a hang or another exception. The first
// byte picks the format by its lowest bit (0 phrases, 1 word groups) and, by the next three, the
// words of the scene's largest shelf (1 to 8: '9' is word groups on shelves of up to 5); the rest
// is the file.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/ContentText.h"
#include "game/midnight/MidnightTexts.h"

namespace {

bool OnScreen(engine::Vector2 p) {
    return std::abs(p.x) <= game::MAX_TEXT_POSITION && std::abs(p.y) <= game::MAX_TEXT_POSITION;
}

void CheckPhrases(const std::string& text) {
    for (const game::ZoomInTextInfo& info : game::ParseZoomInText(text, "Scripts\\ENG\\Fuzz")) {
        if (!(info.StartTime >= 0.0f && info.StartTime <= game::MAX_START_TIME) || !OnScreen(info.Position))
            __builtin_trap();
    }
}

void CheckWordGroups(const std::string& text, std::size_t maxWords) {
    for (const game::InteractableTextGroup& group :
         game::ParseInteractableText(text, "Scripts\\ENG\\Fuzz", maxWords)) {
        const std::size_t n = group.textInfoArr.size();
        if (n == 0 || n > maxWords || group.indexArrList.empty())
            __builtin_trap();
        std::vector<int> places;
        for (const game::InteractableTextInfo& info : group.textInfoArr) {
            if (!OnScreen(info.Position))
                __builtin_trap();
            places.push_back(info.Index);
        }
        // Every accepted order, the line's own first, is an arrangement of the group's words.
        std::sort(places.begin(), places.end());
        for (std::vector<int> order : group.indexArrList) {
            std::sort(order.begin(), order.end());
            if (order != places)
                __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (data[0] & 1)
            CheckWordGroups(text, 1 + ((data[0] >> 1) & 7));
        else
            CheckPhrases(text);
    } catch (const game::ContentTextError&) {
    }
    return 0;
}
