#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/audio/SoftwareMixer.h"

namespace engine {

void HeadlessPlatform::Render() {
    // Mix up to the clock, as a device callback would have by now, so sounds end on time.
    SoftwareMixer& mixer = SoftwareMixer::Get();
    auto frames = static_cast<size_t>((now_ - mixedUntil_) * mixer.outputRate());
    if (frames == 0)
        return;
    mixedUntil_ += static_cast<double>(frames) / mixer.outputRate();
    scratch_.resize(frames * 2);
    mixer.Mix(scratch_.data(), frames);
}

}  // namespace engine
