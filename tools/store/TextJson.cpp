/*
 * Makes stored bytes fit for JSON output: valid UTF-8 stays a string, anything else becomes an
 * object holding its hex digits.
 */
#include "tools/store/TextJson.h"

#include "engine/core/Utf8.h"

namespace tools {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, so that bytes from 0x80 up do not give a negative index; 0xAF gives "af".
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

nlohmann::ordered_json TextJson(const std::string& text) {
    if (engine::IsValidUtf8(text))
        return text;
    return {{"hex", Hex(text)}};
}

}  // namespace tools
