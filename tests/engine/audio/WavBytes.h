#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

// A WAV file in memory: "fmt " (extensible when tag is 0xFFFE), any extra chunks, then "data".
// Block align is derived from channels and bits, as a well-formed writer would.
inline std::string WavBytes(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                            const std::vector<uint8_t>& samples,
                            const std::vector<std::pair<std::string, std::string>>& extraChunks = {},
                            bool withFormat = true) {
    auto u16 = [](std::string& s, uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::string& s, uint32_t v) {
        u16(s, v & 0xFFFF);
        u16(s, v >> 16);
    };
    auto chunk = [&](std::string& s, const std::string& id, const std::string& body) {
        s += id;
        u32(s, static_cast<uint32_t>(body.size()));
        s += body;
        if (body.size() % 2)
            s += '\0';
    };
    std::string fmt;
    u16(fmt, tag);
    u16(fmt, channels);
    u32(fmt, rate);
    uint32_t blockAlign = channels * (bits / 8u);
    u32(fmt, rate * blockAlign);
    u16(fmt, blockAlign);
    u16(fmt, bits);
    if (tag == 0xFFFE) {
        u16(fmt, 22);    // cbSize
        u16(fmt, bits);  // valid bits
        u32(fmt, 0);     // channel mask
        fmt +=
            std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);  // PCM GUID
    }
    std::string body = "WAVE";
    if (withFormat)
        chunk(body, "fmt ", fmt);
    for (const auto& [id, content] : extraChunks) chunk(body, id, content);
    chunk(body, "data", std::string(samples.begin(), samples.end()));
    std::string file = "RIFF";
    u32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

}  // namespace engine::test
