/*
 * Splits text into lines and fields, reads decimal numbers and turns bad input into errors that
 * name the file and line. ContentTextLines checks the whole text for a byte-order mark, splits it
 * through SplitContentLines and SplitFields, then checks each line's encoding. ContentNumber
 * reports through ContentTextLine::Fail, and both paths shorten the quoted text with Excerpt. No
 * state is kept between calls.
 */
#include "game/common/ContentText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/StdCompat.h"
#include "engine/core/Utf8.h"

namespace game {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Enough of a line to recognise it (a key, the start of a text) without flooding the log.
constexpr size_t EXCERPT_BYTES = 48;

std::string Shown(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// The base message is built from the parameters, since the members are initialised only after the
// base class. A line of 0 or less leaves out the number.
ContentTextError::ContentTextError(const std::string& fileName, int lineNumber, const std::string& problem)
    : std::runtime_error(fileName + (lineNumber > 0 ? ":" + std::to_string(lineNumber) : std::string()) +
                         ": " + problem),
      file(fileName),
      line(lineNumber) {}

std::string Excerpt(std::string_view line) {
    if (line.size() <= EXCERPT_BYTES)
        return std::string(line);
    // The size check above makes line[48] readable. Stepping back over continuation bytes
    // (10xxxxxx) keeps a character whole: one that fills bytes 47 to 49 moves the cut from 48 to
    // 47.
    size_t cut = EXCERPT_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return std::string(line.substr(0, cut)) + "...";
}

std::vector<std::string_view> SplitContentLines(std::string_view text) {
    // Only one line feed goes: "a\n\n" gives "a" and "". Empty text still gives one empty line.
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    return SplitFields(text, '\n');
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        // Neighbouring separators give an empty field, so positions hold: "a,,b" split at a comma
        // is "a", "", "b".
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

void ContentTextLine::Fail(std::string_view value, const std::string& detail) const {
    throw ContentTextError(file, line, "\"" + Excerpt(value) + "\": " + detail);
}

float ContentNumber(std::string_view field, const ContentTextLine& at, const char* what, float min,
                    float max) {
    float value = 0.0f;
    // Plain decimals only: the general reader also takes exponents, which these files never hold.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses trailing characters such as "1.5x". The finite check must come before
    // the range test, because every comparison with a not-a-number value is false and would let it
    // pass.
    if (field.empty() || field.find_first_of("eE") != std::string_view::npos || ec != std::errc() ||
        end != field.data() + field.size() || !std::isfinite(value))
        at.Fail(field, std::string("expected a decimal number for the ") + what);
    if (value < min || value > max)
        at.Fail(field, std::string("the ") + what + " is from " + Shown(min) + " to " + Shown(max));
    return value;
}

std::vector<std::string> ContentTextLines(std::string_view text, const std::string& file) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        std::string_view first = text.substr(BYTE_ORDER_MARK.size());
        first = first.substr(0, first.find('\n'));
        throw ContentTextError(file, 1,
                               "the file begins with a byte-order mark, before \"" + Excerpt(first) +
                                   "\"; save it as UTF-8 without one");
    }
    const std::vector<std::string_view> views = SplitContentLines(text);
    // Copies the views into strings, so the result does not depend on the caller's text staying
    // alive.
    std::vector<std::string> lines(views.begin(), views.end());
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
