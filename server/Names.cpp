/*
 * Checks the names and passwords that clients send and refuses bad ones with a 400. DecodeAt reads
 * one UTF-8 character and moves the index on; Utf8Length counts with it, and CheckDisplayName uses
 * both.
 */
#include "server/Names.h"

#include <cctype>

#include "server/ApiError.h"

namespace server {

namespace {

[[noreturn]] void Refuse(const std::string& code, const std::string& message) {
    throw ApiError(400, code, message);
}

// Decodes the character at `i`, or returns -1 for an ill-formed sequence (overlong forms,
// surrogates and values past U+10FFFF included).
long DecodeAt(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t extra = 0;
    long value = 0;
    // The smallest value that needs this many bytes. The pair C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    long least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (size_t k = 1; k <= extra; ++k) {
        // The bound is tested before the byte is read, so a sequence cut off at the end of the
        // text is ill-formed.
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80)
            return -1;
        // Each further byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives 0xE9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    // The index moves only on success, so a caller must stop at -1 or it would loop forever.
    i += extra + 1;
    return value;
}

}  // namespace

long Utf8Length(const std::string& text) {
    long count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        if (DecodeAt(text, i) < 0)
            return -1;
    return count;
}

void CheckDisplayName(const std::string& name) {
    const long length = Utf8Length(name);
    if (length < 0)
        Refuse("bad_name", "A display name must be UTF-8 text");
    if (length == 0 || static_cast<size_t>(length) > MAX_DISPLAY_NAME)
        Refuse("bad_name", "A display name has 1 to " + std::to_string(MAX_DISPLAY_NAME) + " characters");
    // This second pass cannot meet -1, because Utf8Length has accepted the text. The values
    // refused are those below 0x20 and 0x7F to 0x9F.
    for (size_t i = 0; i < name.size();) {
        const long c = DecodeAt(name, i);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            Refuse("bad_name", "A display name has no control characters");
    }
    // front() and back() need a non-empty name, which the length check ensures.
    if (name.front() == ' ' || name.back() == ' ')
        Refuse("bad_name", "A display name does not begin or end with a space");
}

void CheckPassword(const std::string& password) {
    if (Utf8Length(password) < 0)
        Refuse("bad_password", "A password must be UTF-8 text");
    // Counts bytes, not characters, so accented letters count more than once.
    if (password.size() < MIN_PASSWORD || password.size() > MAX_PASSWORD)
        Refuse("bad_password", "A password has " + std::to_string(MIN_PASSWORD) + " to " +
                                   std::to_string(MAX_PASSWORD) + " bytes");
}

void CheckName(const std::string& name, const char* what) {
    // The empty test comes first because front() must not be called on an empty string. Refusing a
    // leading '.' also rules out "." and "..".
    bool ok = !name.empty() && name.size() <= MAX_NAME && name.front() != '.';
    for (char c : name)
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.');
    if (!ok)
        Refuse("bad_name", std::string("A ") + what + " name has 1 to " + std::to_string(MAX_NAME) +
                               " letters, digits, '_', '-' or '.', and does not begin with '.'");
}

}  // namespace server
