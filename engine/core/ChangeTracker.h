#pragma once

#include <cstdint>

namespace engine {

// Counts changes that may alter the picture (transforms, activation, renderer and UI state). The
// renderer compares versions to skip drawing frames in which nothing changed.
class ChangeTracker {
public:
    static void Touch() { ++version_; }
    static uint64_t version() { return version_; }

private:
    static inline uint64_t version_ = 0;
};

}  // namespace engine
