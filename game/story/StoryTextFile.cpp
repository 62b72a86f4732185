#include "game/story/StoryTextFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Utf8.h"
#include "engine/resources/Resources.h"
#include "game/stage/ScriptFile.h"

namespace game {

StoryTextError::StoryTextError(const std::string& file, int lineNumber, std::string_view value,
                               const std::string& detail)
    : std::runtime_error(file + ":" + std::to_string(lineNumber) + ": \"" + std::string(value) +
                         "\": " + detail),
      line(lineNumber) {}

void StoryTextLine::Fail(std::string_view value, const std::string& detail) const {
    throw StoryTextError(file, line, value, detail);
}

std::vector<std::string> StoryTextLines(std::string_view text, const std::string& file) {
    std::vector<std::string> lines = SplitScriptLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!engine::IsValidUtf8(lines[i]))
            StoryTextLine{file, static_cast<int>(i + 1)}.Fail("", "the line is not UTF-8 text");
    }
    return lines;
}

namespace {
std::string Show(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}
}  // namespace

float StoryNumber(std::string_view field, const StoryTextLine& at, const char* what, float min, float max) {
    float value = 0.0f;
    const auto [end, ec] =
        std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        at.Fail(field, std::string("expected a decimal number for the ") + what);
    if (value < min || value > max) {
        at.Fail(field, std::string("the ") + what + " is from " + Show(min) + " to " + Show(max));
    }
    return value;
}

std::string ReadStoryText(const std::string& fileName, std::string& path) {
    path = ScriptFilePath(fileName);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset)
        throw std::runtime_error("No story text resource " + path);
    return asset->text;
}

}  // namespace game
