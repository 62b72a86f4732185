#include "engine/render/MipLevel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {
// Where the linear filter reads along one side: the two source indices and the second one's
// weight in 256ths, the steps a GPU's texture filter weighs in.
struct Tap {
    size_t index;
    size_t next;
    uint32_t weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const double scale = static_cast<double>(from) / static_cast<double>(to);
    for (int i = 0; i < to; ++i) {
        double s = (static_cast<double>(i) + 0.5) * scale - 0.5;
        double lower = std::floor(s);
        int index = static_cast<int>(lower);
        taps[static_cast<size_t>(i)] = {static_cast<size_t>(std::clamp(index, 0, from - 1)),
                                        static_cast<size_t>(std::clamp(index + 1, 0, from - 1)),
                                        static_cast<uint32_t>(std::lround((s - lower) * 256.0))};
    }
    return taps;
}
}  // namespace

MipLevel HalveForMipmap(const uint8_t* rgba, int width, int height) {
    MipLevel out{std::max(1, width / 2), std::max(1, height / 2), {}};
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const std::vector<Tap> xs = Taps(width, out.width);
    const std::vector<Tap> ys = Taps(height, out.height);
    const size_t stride = static_cast<size_t>(width) * 4;
    uint8_t* dst = out.rgba.data();
    for (const Tap& ty : ys) {
        const uint8_t* low = rgba + ty.index * stride;
        const uint8_t* high = rgba + ty.next * stride;
        for (const Tap& tx : xs) {
            const size_t a = tx.index * 4, b = tx.next * 4;
            for (size_t c = 0; c < 4; ++c) {
                // Along x, then along y: 16 bits of weight, rounded once at the end.
                uint32_t l = low[a + c] * (256 - tx.weight) + low[b + c] * tx.weight;
                uint32_t h = high[a + c] * (256 - tx.weight) + high[b + c] * tx.weight;
                *dst++ = static_cast<uint8_t>((l * (256 - ty.weight) + h * ty.weight + 32768) >> 16);
            }
        }
    }
    return out;
}

}  // namespace engine
