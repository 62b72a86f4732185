#pragma once

#include <string>

namespace server {

// What the server accepts as names; each throws ApiError 400 "bad_name" (or "bad_password")
// saying what is wrong.

// A display name: valid UTF-8 of 1 to MAX_DISPLAY_NAME characters, no control characters, no
// space at either end.
constexpr size_t MAX_DISPLAY_NAME = 32;
void CheckDisplayName(const std::string& name);

// A password: 8 to 256 bytes of valid UTF-8.
constexpr size_t MIN_PASSWORD = 8;
constexpr size_t MAX_PASSWORD = 256;
void CheckPassword(const std::string& password);

// A saved game, leaderboard or achievement name: 1 to 64 letters, digits, '_', '-' or '.', not
// starting with '.'. `what` names it in the message ("saved game").
constexpr size_t MAX_NAME = 64;
void CheckName(const std::string& name, const char* what);

// The number of characters of valid UTF-8 text, or -1 when it is not valid UTF-8.
long Utf8Length(const std::string& text);

}  // namespace server
