/*
 * Passes control between the levels of a started sequence and records what a suspended level waits
 * for. Awaiting a child makes it the shared state's leaf and jumps into it; when the child ends,
 * the awaiting level becomes the leaf again and resumes. The wait builders only fill in a request,
 * which is completed and stored in the promise on suspension.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state)
            p.state->leaf = p.continuation;
        return p.continuation;
    }
    // The outermost level has no continuation, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.continuation = parent;
    cp.state = parent.promise().state;
    if (cp.state)
        cp.state->leaf = child;
    return child;
}

void Coroutine::NestedAwaiter::await_resume() {
    // Rethrowing here makes a child's failure surface at the parent's co_await.
    if (auto e = child.promise().exception)
        std::rethrow_exception(e);
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        // Emptying the source keeps two owners from destroying one frame.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_)
        handle_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Coroutine::Handle h) noexcept {
    wait.suspendedFrame = static_cast<uint64_t>(Time::frameCount);
    wait.suspendedAtEndOfFrame = inEndOfFramePass;
    if (IsTimed(wait.kind)) {
        const CoroutineState* state = h.promise().state;
        // With the clock at 1.0 and the frame at 1.05, a 0.2 s wait falls due at 1.2, not 1.25.
        const bool fromClock = state && state->onClock && state->clockKind == wait.kind && wait.seconds > 0.0;
        wait.until = (fromClock ? state->clock : ClockNow(wait.kind)) + wait.seconds;
    }
    h.promise().wait = std::move(wait);
}
}  // namespace detail

bool IsTimed(CoroutineWait::Kind kind) {
    return kind == CoroutineWait::Kind::GAME_SECONDS || kind == CoroutineWait::Kind::REAL_SECONDS;
}

double ClockNow(CoroutineWait::Kind kind) {
    return kind == CoroutineWait::Kind::REAL_SECONDS ? Time::realtimeSinceStartup : Time::time;
}

namespace detail {}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // The due time stays 0.0 until co_await suspends, so building the wait early does not start
    // it.
    return {{CoroutineWait::Kind::GAME_SECONDS, static_cast<double>(seconds), 0.0, {}, 0, false}};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{CoroutineWait::Kind::REAL_SECONDS, static_cast<double>(seconds), 0.0, {}, 0, false}};
}

detail::WaitAwaiter NextFrame() {
    return {{CoroutineWait::Kind::NEXT_FRAME, 0.0, 0.0, {}, 0, false}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{CoroutineWait::Kind::UNTIL, 0.0, 0.0, std::move(predicate), 0, false}};
}

detail::WaitAwaiter EndOfFrame() {
    return {{CoroutineWait::Kind::END_OF_FRAME, 0.0, 0.0, {}, 0, false}};
}

}  // namespace engine
