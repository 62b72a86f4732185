#pragma once

// The C++20 library parts the game uses that the web build's libc++ 13 lacks, under their
// standard names, so every source builds the same for the desktop and the browser. Include this
// instead of <coroutine>, and with <bit> where std::bit_cast is used.
#include <bit>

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
