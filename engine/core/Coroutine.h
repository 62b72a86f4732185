#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/StdCompat.h"

namespace engine {

// What a suspended sequence waits for; read by the frame loop.
struct CoroutineWait {
    enum class Kind { NEXT_FRAME, GAME_SECONDS, REAL_SECONDS, UNTIL, END_OF_FRAME };
    Kind kind = Kind::NEXT_FRAME;
    double seconds = 0.0;  // GAME_SECONDS, REAL_SECONDS: the length asked for
    double until = 0.0;    // when it is due: Time::time or realtimeSinceStartup, set as it suspends
    std::function<bool()> predicate;
    uint64_t suspendedFrame = 0;  // never resumed in the frame that suspended it
    bool suspendedAtEndOfFrame = false;
};

struct CoroutineState;

// A timed sequence, written as a C++20 coroutine and started with Behaviour::StartCoroutine:
//   Coroutine Blink(int times) {
//       for (int i = 0; i < times; ++i) { Toggle(); co_await WaitForSeconds(0.2f); }
//   }
// Awaiting another Coroutine runs it to its end first: `co_await FadeIn();`.
class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        CoroutineWait wait;
        Handle continuation;              // the sequence that awaits this one
        CoroutineState* state = nullptr;  // shared by every level of one started sequence
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }
    Handle handle() const { return handle_; }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The innermost running level of a started sequence: the one the frame loop resumes.
struct CoroutineState {
    Coroutine::Handle leaf;
    // The sequence's own clock: while it runs on from a timed wait, the moment that wait was due.
    // The next wait of the same kind is measured from there, not from the frame, so a sequence
    // keeps its author's pace whatever the frame rate (see WaitForSeconds).
    bool onClock = false;
    CoroutineWait::Kind clockKind = CoroutineWait::Kind::GAME_SECONDS;
    double clock = 0.0;
};

// Identifies a started sequence, for StopCoroutine. Zero is no sequence.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// A wait for game or real seconds, and the clock it is measured on.
bool IsTimed(CoroutineWait::Kind kind);
double ClockNow(CoroutineWait::Kind kind);

namespace detail {
extern bool inEndOfFramePass;
struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept;
    void await_resume() noexcept {}
};
}  // namespace detail

// Resumes once `seconds` of game time (Time::time, scaled) have passed.
//
// Waits shorter than a frame: a wait that directly follows another timed wait of the same kind is
// measured from the moment the earlier one was due, not from the frame that resumed it, and a wait
// that is already due when it begins resumes in the same frame. So a sequence catches up on the
// time a frame took: typing at 0.001 s a character shows about 33 characters a frame at 30 frames
// a second (a second's worth of text in a second), not one a frame. The first wait of a sequence,
// or one after a frame, predicate or end-of-frame wait, is measured from the current frame and
// resumes no sooner than the next frame. A wait of 0 or less never catches up: it waits a frame.
detail::WaitAwaiter WaitForSeconds(float seconds);
// As WaitForSeconds in unscaled real time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame's coroutine phase.
detail::WaitAwaiter NextFrame();
// Resumes in the first later frame in which the predicate holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Resumes after the frame has been rendered.
detail::WaitAwaiter EndOfFrame();

}  // namespace engine
