#pragma once

// The C++20 library parts the game uses that the web build's libc++ 13 lacks, under their
// standard names, so every source builds the same for the desktop and the browser. Include this
// instead of <coroutine>, and with <bit> or <charconv> where std::bit_cast, or std::to_chars or
// std::from_chars of a float, is used.
#include <bit>
#include <charconv>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// libc++ 13 has the coroutine types only in <experimental/coroutine>, which clang 14 accepts.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace std {
// The shortest text that reads back as `value`, fixed or scientific as the standard's to_chars
// picks: the shorter of the two, fixed on a tie.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char sci[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
        snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        if (strtof(sci, nullptr) == value)
            break;
    }
    snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    const char* e = strchr(sci, 'e');
    const int exponent = e ? atoi(e + 1) : 0;
    char fixed[64];
    snprintf(fixed, sizeof fixed, "%.*f", exponent >= digits - 1 ? 0 : digits - 1 - exponent,
             static_cast<double>(value));
    const char* text = strlen(fixed) <= strlen(sci) ? fixed : sci;
    const size_t length = strlen(text);
    if (static_cast<size_t>(last - first) < length)
        return {last, errc::value_too_large};
    memcpy(first, text, length);
    return {first + length, errc{}};
}

// A float in the general format, read as the standard's from_chars reads it: no leading space or
// plus sign, no hexadecimal; a value out of range is reported and leaves `value` alone.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    const size_t length = static_cast<size_t>(last - first);
    const char* digits = first + (length > 0 && *first == '-' ? 1 : 0);
    const bool refused = length == 0 || *first == '+' || isspace(static_cast<unsigned char>(*first)) ||
                         (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
    if (refused || length >= 64)
        return {first, errc::invalid_argument};
    char text[64];
    memcpy(text, first, length);
    text[length] = '\0';
    char* end = nullptr;
    errno = 0;
    const float read = strtof(text, &end);
    if (end == text)
        return {first, errc::invalid_argument};
    const char* stop = first + (end - text);
    if (errno == ERANGE)
        return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc{}};
}
}  // namespace std
#endif
