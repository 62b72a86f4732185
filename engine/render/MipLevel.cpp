#include "engine/render/MipLevel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {
// Where the linear filter reads along one side: the lower source index and the weight of the next.
struct Tap {
    int index;
    int next;
    float weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        float s = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        float lower = std::floor(s);
        int index = static_cast<int>(lower);
        taps[static_cast<size_t>(i)] = {std::clamp(index, 0, from - 1), std::clamp(index + 1, 0, from - 1),
                                        s - lower};
    }
    return taps;
}
}  // namespace

MipLevel HalveForMipmap(const uint8_t* rgba, int width, int height) {
    MipLevel out{std::max(1, width / 2), std::max(1, height / 2), {}};
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const std::vector<Tap> xs = Taps(width, out.width);
    const std::vector<Tap> ys = Taps(height, out.height);
    auto at = [&](int x, int y, int c) {
        return static_cast<float>(
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                 static_cast<size_t>(c)]);
    };
    uint8_t* dst = out.rgba.data();
    for (const Tap& ty : ys) {
        for (const Tap& tx : xs) {
            for (int c = 0; c < 4; ++c) {
                float low = at(tx.index, ty.index, c) +
                            (at(tx.next, ty.index, c) - at(tx.index, ty.index, c)) * tx.weight;
                float high = at(tx.index, ty.next, c) +
                             (at(tx.next, ty.next, c) - at(tx.index, ty.next, c)) * tx.weight;
                *dst++ = static_cast<uint8_t>(std::lround(low + (high - low) * ty.weight));
            }
        }
    }
    return out;
}

}  // namespace engine
