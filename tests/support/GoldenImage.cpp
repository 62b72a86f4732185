/*
 * Compares a rendered picture with a stored PNG and explains a mismatch in words. MatchGolden
 * finds the reference through the environment, loads it into the bottom-up row order of Picture,
 * and lets the fraction of differing pixels decide. A failing picture is saved to the build folder
 * for a look by eye. OpenPictureWindow supplies the window and GL context for the suites that
 * draw.
 */
#include "tests/support/GoldenImage.h"

#include <stb_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlUnavailable.h"

namespace engine::testing {

namespace {
std::filesystem::path EnvPath(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::filesystem::path(v) : std::filesystem::current_path();
}

bool LoadPng(const std::filesystem::path& file, Picture& out) {
    int w = 0, h = 0, n = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, so the
    // sizes below can count on 4 bytes a pixel.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data)
        return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w * h * 4));
    auto stride = static_cast<size_t>(w * 4);
    for (int y = 0; y < h; ++y) {
        // The decoder gives the top row first and Picture wants the bottom row first, so rows are
        // mirrored: with a height of 3, row 0 goes to row 2.
        std::memcpy(&out.rgba[static_cast<size_t>(h - 1 - y) * stride],
                    data + static_cast<size_t>(y) * stride, stride);
    }
    stbi_image_free(data);
    return true;
}
}  // namespace

// Pictures of different sizes count as wholly different. A pixel counts once however many of its
// channels are off, and a difference equal to the tolerance still passes: with 8, a channel may go
// from 100 to 108 but not to 109.
double DifferingFraction(const Picture& a, const Picture& b, int tolerance) {
    if (a.width != b.width || a.height != b.height)
        return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 4; ++c) {
            if (std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

std::string MatchGolden(const std::string& name, const Picture& actual) {
    std::filesystem::path reference = EnvPath("QV_SOURCE_DIR") / "tests/fixtures/golden" / (name + ".png");
    const char* update = std::getenv("QV_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the reference; then nothing is compared and the result
    // reads as a match.
    if (update && std::string(update) == "1") {
        WritePng(reference, actual.width, actual.height, actual.rgba);
        return {};
    }
    Picture expected;
    std::filesystem::path saved = EnvPath("QV_BINARY_DIR") / (name + ".actual.png");
    if (!LoadPng(reference, expected)) {
        WritePng(saved, actual.width, actual.height, actual.rgba);
        return "no reference " + reference.string() +
               "; run with QV_UPDATE_GOLDEN=1 to write it (picture: " + saved.string() + ")";
    }
    double fraction = DifferingFraction(actual, expected, GOLDEN_TOLERANCE);
    // The limit itself passes: of 10000 pixels, 50 may differ and 51 may not.
    if (fraction <= GOLDEN_MAX_FRACTION)
        return {};
    WritePng(saved, actual.width, actual.height, actual.rgba);
    return name + ": " + std::to_string(fraction * 100.0) + " % of pixels differ from " + reference.string() +
           " by more than " + std::to_string(GOLDEN_TOLERANCE) + "; see " + saved.string();
}

SdlPlatform* OpenPictureWindow(int width, int height, const char* title, std::string& whyNot) {
    try {
        SdlPlatformDesc desc;
        desc.window = {width, height, title, true};
        desc.audio = false;
        auto* platform = new SdlPlatform(desc);
        platform->renderer();  // the suites call GL themselves: the context is theirs from here
        return platform;
    } catch (const SdlUnavailable& e) {
        // Only SdlUnavailable becomes a null result with a reason; other exceptions go on to the
        // caller.
        whyNot = e.what();
        return nullptr;
    }
}

}  // namespace engine::testing
