/*
 * Turns an insertion file's text into phrase records, one per line and in file order, checking the
 * field count and number ranges on the way.
 */
#include "game/story/EndingInsertionTextInfo.h"

#include "game/common/ContentText.h"

namespace game {

std::vector<EndingInsertionTextInfo> ParseEndingInsertionText(const std::string& text,
                                                              const std::string& file) {
    std::vector<EndingInsertionTextInfo> infos;
    const std::vector<std::string> lines = ContentTextLines(text, file);
    for (size_t i = 0; i < lines.size(); ++i) {
        const ContentTextLine at{file, static_cast<int>(i + 1)};
        const std::string_view line = lines[i];
        const std::vector<std::string_view> fields = SplitFields(line, '/');
        // "2/0.1/-0.3/Hello/1.5" splits into five fields. A "/" inside the text would make six,
        // and the fixed indexes below rely on exactly five.
        if (fields.size() != 5)
            at.Fail(line, "a line is \"start/x/y/text/multiplier\": five fields, and the text has no \"/\"");
        const float start = ContentNumber(fields[0], at, "start time", 0.0f, INSERTION_MAX_START_TIME);
        const float x =
            ContentNumber(fields[1], at, "x position", -INSERTION_MAX_OFFSET, INSERTION_MAX_OFFSET);
        const float y =
            ContentNumber(fields[2], at, "y position", -INSERTION_MAX_OFFSET, INSERTION_MAX_OFFSET);
        const float multiplier = ContentNumber(fields[4], at, "size multiplier", INSERTION_MIN_MULTIPLIER,
                                               INSERTION_MAX_MULTIPLIER);
        // The text is copied into its own string because the fields are views into lines, which
        // ends with this function.
        infos.emplace_back(start, x, y, std::string(fields[3]), multiplier);
    }
    return infos;
}

}  // namespace game
