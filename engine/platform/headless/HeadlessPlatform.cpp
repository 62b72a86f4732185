#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/audio/SoftwareMixer.h"

namespace engine {

void HeadlessPlatform::Render() {
    // Mix up to the clock, as a device callback would have by now, so sounds end on time.
    auto frames = static_cast<size_t>((now_ - mixedUntil_) * SoftwareMixer::DEFAULT_OUTPUT_RATE);
    if (frames == 0) return;
    mixedUntil_ += static_cast<double>(frames) / SoftwareMixer::DEFAULT_OUTPUT_RATE;
    scratch_.resize(frames * 2);
    SoftwareMixer::Get().Mix(scratch_.data(), frames);
}

}  // namespace engine
