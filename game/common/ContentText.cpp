#include "game/common/ContentText.h"

#include "engine/core/Utf8.h"

namespace game {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Enough of a line to recognise it (a key, the start of a text) without flooding the log.
constexpr size_t EXCERPT_BYTES = 48;

}  // namespace

ContentTextError::ContentTextError(const std::string& fileName, int lineNumber, const std::string& problem)
    : std::runtime_error(fileName + (lineNumber > 0 ? ":" + std::to_string(lineNumber) : std::string()) +
                         ": " + problem),
      file(fileName),
      line(lineNumber) {}

std::string Excerpt(std::string_view line) {
    if (line.size() <= EXCERPT_BYTES)
        return std::string(line);
    size_t cut = EXCERPT_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return std::string(line.substr(0, cut)) + "...";
}

std::vector<std::string_view> SplitContentLines(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> ContentTextLines(std::string_view text, const std::string& file) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        std::string_view first = text.substr(BYTE_ORDER_MARK.size());
        first = first.substr(0, first.find('\n'));
        throw ContentTextError(file, 1,
                               "the file begins with a byte-order mark, before \"" + Excerpt(first) +
                                   "\"; save it as UTF-8 without one");
    }
    std::vector<std::string_view> lines = SplitContentLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const size_t bad = engine::FirstInvalidUtf8(lines[i]); bad != std::string_view::npos) {
            throw ContentTextError(file, static_cast<int>(i + 1),
                                   "the line is not UTF-8 from byte " + std::to_string(bad + 1) +
                                       ", after \"" + Excerpt(lines[i].substr(0, bad)) +
                                       "\"; save the file as UTF-8");
        }
    }
    return lines;
}

}  // namespace game
