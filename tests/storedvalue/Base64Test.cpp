/*
 * Checks Base64Encode and Base64Decode against fixed pairs in both directions, then against each
 * other over all 256 byte values, and last feeds the decoder damaged texts that must throw
 * Base64Error with a message naming the fault.
 */
#include "game/storedvalue/Base64.h"

#include <gtest/gtest.h>

#include <numeric>

namespace game {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    std::vector<std::uint8_t> all(256);
    std::iota(all.begin(), all.end(), std::uint8_t{0});
    // Dropping 0, 1 or 2 bytes leaves 256, 255 or 254, which are 1, 0 and 2 past a multiple of 3,
    // so the texts end in two padding characters, none and one.
    for (std::size_t drop = 0; drop < 3; ++drop) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.end() - static_cast<std::ptrdiff_t>(drop));
        const std::string text = Base64Encode(bytes);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // The bits split as 111110, 111111 and 1111 filled up with two zeros: 62, 63 and 60, so both
    // symbols that are neither letters nor digits appear.
    EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsDamagedText) {
    // In "Zh==" the letter h is 33 (100001) and the byte needs just its top two bits, leaving
    // 0001; in "Zm9=" the 9 is 61 (111101) and leaves 01.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Zm9", "not a multiple of 4"},            // cut short
        {"Zm9vY", "not a multiple of 4"},          //
        {"Zm9v\n", "not a multiple of 4"},         // a line break
        {"Zm 9", "' '"},                           // whitespace is not skipped
        {"Zm9-", "'-'"},                           // the URL-safe alphabet
        {"Zm\x80=", "byte 128"},                   //
        {"Z===", "padding at position 1"},         // three padding characters
        {"Zg==Zm8=", "padding at position 2"},     // padding before the end
        {"=Zm8", "padding at position 0"},         //
        {"Zh==", "set bits after the last byte"},  // 'h' leaves bits a decoder would drop
        {"Zm9=", "set bits after the last byte"},  //
    };
    for (const auto& [text, message] : cases) {
        try {
            Base64Decode(text);
            ADD_FAILURE() << "decoded " << text;
        } catch (const Base64Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
                << text << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace game
