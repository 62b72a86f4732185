// The ending's insertion texts, the subtitles and the e-mails are text files a writer edits: whatever
// bytes they hold must read or give a ContentTextError naming the line, never crash, hang or throw
// anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/common/ContentText.h"
#include "game/story/EndingInsertionTextInfo.h"
#include "game/story/SubtitleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the format, the rest is the file.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                game::ParseEndingInsertionText(text, "Fuzz");
                break;
            case 1:
                game::ParseSubtitleLines(text, "Fuzz");
                break;
            default:
                game::ContentTextLines(text, "Fuzz");  // an e-mail's lines
                break;
        }
    } catch (const game::ContentTextError&) {
    }
    return 0;
}
