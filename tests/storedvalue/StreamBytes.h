#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Spells out a stream byte by byte, so that a test reads like the stream it expects or feeds in.
// Independent of the game's writer on purpose: it is what the writer is checked against.
class StreamBytes {
public:
    StreamBytes& Raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    StreamBytes& Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
        return *this;
    }
    StreamBytes& Single(float value) { return Int32(std::bit_cast<std::int32_t>(value)); }
    // Length in 7-bit groups, low first, then the UTF-8 bytes.
    StreamBytes& String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) {
            bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        }
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // SerializedStreamHeader: root id, header id -1 (no remoting headers), version 1.0.
    StreamBytes& Header(std::int32_t rootId = 1) {
        return Raw({0x00}).Int32(rootId).Int32(-1).Int32(1).Int32(0);
    }

    std::vector<std::uint8_t> bytes;
};
