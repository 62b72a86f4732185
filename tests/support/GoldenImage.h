#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine::testing {

// An RGBA8 picture, rows from the bottom up as GL reads them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The share of pixels whose channels differ from the reference's by more than `tolerance`.
double DifferingFraction(const Picture& a, const Picture& b, int tolerance);

// Compares `actual` with tests/fixtures/golden/<name>.png. With QV_UPDATE_GOLDEN=1 in the
// environment it writes the reference instead. On a mismatch it saves the picture beside the
// build as <name>.actual.png and returns why; empty when it matches.
std::string MatchGolden(const std::string& name, const Picture& actual);

// A hidden window for the picture suites, never closed: closing it unloads Mesa's driver, and the
// leak checker then reports the driver's own allocations from a module it can no longer name. Null
// where no window can be opened, with the reason in `whyNot`.
SdlPlatform* OpenPictureWindow(int width, int height, const char* title, std::string& whyNot);

// Pixels may differ by GOLDEN_TOLERANCE per channel (rounding in a different Mesa or FreeType);
// at most GOLDEN_MAX_FRACTION of them may differ by more (glyph edges).
constexpr int GOLDEN_TOLERANCE = 8;
constexpr double GOLDEN_MAX_FRACTION = 0.005;

}  // namespace engine::testing
