#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/FontLocator.h"

namespace engine {

// Where a build without fontconfig (the browser) packs its fonts: FAMILY.ttf and FAMILYBold.ttf,
// and DejaVuSans.ttf for the box-drawing lines.
std::filesystem::path FontLocator::Find(const std::string& family, bool bold) {
    const std::filesystem::path folder = "/fonts";
    std::string wanted = family.empty() ? DEFAULT_FAMILY : family;
    std::error_code ec;
    auto file = folder / (wanted + (bold ? "Bold" : "") + ".ttf");
    if (std::filesystem::exists(file, ec))
        return file;
    if (bold)
        return {};
    auto fallback = folder / (std::string(DEFAULT_FAMILY) + ".ttf");
    if (std::filesystem::exists(fallback, ec)) {
        Log("Text: font \"" + wanted + "\" is not packed; using " + fallback.string());
        return fallback;
    }
    return {};
}

std::filesystem::path FontLocator::FindLines() {
    std::error_code ec;
    auto file = std::filesystem::path("/fonts") / "DejaVuSans.ttf";
    return std::filesystem::exists(file, ec) ? file : std::filesystem::path();
}

}  // namespace engine
