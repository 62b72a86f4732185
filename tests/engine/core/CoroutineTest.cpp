/*
 * Pins down when coroutines and Invoke calls run relative to the frame loop. The tests start work
 * on a Recorder, advance the harness h by whole frames, then compare local counters or the shared
 * Recorder::calls() log. Due times are in game time, so expected frames follow from the frame
 * length and Time::timeScale. The same tests fix what ends pending work: stopping, cancelling,
 * deactivating, destroying or an exception.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

using Coroutines = CoreFixture;

// Holds a reference to out across its waits, so the vector must outlive the sequence.
Coroutine Sequence(std::vector<std::string>& out) {
    out.push_back("begin");
    co_await NextFrame();
    out.push_back("frame " + std::to_string(Time::frameCount));
    co_await WaitForSeconds(0.1f);
    out.push_back("after 0.1 s at frame " + std::to_string(Time::frameCount));
}

TEST_F(Coroutines, RunToFirstWaitAtOnceThenResumeByGameTime) {
    Recorder* r = Make("A");
    h.Step();  // frame 1
    std::vector<std::string> out;
    r->StartCoroutine(Sequence(out));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
    h.Step();  // frame 2
    EXPECT_EQ(out.back(), "frame 2");
    h.Step(5);  // time 7/60 = 0.1167 at frame 7: first frame at or past 2/60 + 0.1
    EXPECT_EQ(out.size(), 2u);
    h.Step();
    EXPECT_EQ(out.back(), "after 0.1 s at frame 8");
}

// At half scale a frame adds 1/120 s: 11 frames give 0.092 s, 13 give 0.108 s. Frame 12 would land
// on 0.1 itself, where rounding could decide, so it is not checked.
TEST_F(Coroutines, WaitForSecondsFollowsTheTimeScale) {
    Recorder* r = Make("A");
    std::vector<std::string> out;
    Time::timeScale = 0.5f;
    // State goes in as a parameter, not a capture: parameters are kept in the coroutine's frame,
    // while captures would die with the temporary lambda at the end of this statement.
    r->StartCoroutine([](std::vector<std::string>& o) -> Coroutine {
        co_await WaitForSeconds(0.1f);
        o.push_back("done");
    }(out));
    h.Step(11);  // 11/120 s of game time
    EXPECT_TRUE(out.empty());
    h.Step(2);
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(Coroutines, ResumeAfterUpdateAndEndOfFrameAfterLateUpdate) {
    Recorder* r = Make("A");
    h.Step();
    // Takes out the first frame's calls, so that the exact list below starts at the next Update.
    TakeCalls();
    r->StartCoroutine([]() -> Coroutine {
        co_await NextFrame();
        Recorder::calls().push_back("resumed");
        co_await EndOfFrame();
        Recorder::calls().push_back("end of frame");
    }());
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Update A", "resumed", "LateUpdate A", "end of frame"}));
}

// Once the gate opens, the inner sequence starts in that same frame, and the outer one goes on in
// the frame where the inner ends. Nesting costs no extra frame.
TEST_F(Coroutines, WaitUntilChecksEachFrameAndNestedSequencesRunToTheirEnd) {
    Recorder* r = Make("A");
    bool open = false;
    std::vector<std::string> out;
    auto inner = [](std::vector<std::string>& o) -> Coroutine {
        o.push_back("inner");
        co_await NextFrame();
        o.push_back("inner done");
    };
    r->StartCoroutine([](bool& gate, std::vector<std::string>& o, auto makeInner) -> Coroutine {
        co_await WaitUntil([&gate] { return gate; });
        co_await makeInner(o);
        o.push_back("outer done");
    }(open, out, inner));
    h.Step(3);
    EXPECT_TRUE(out.empty());
    open = true;
    h.Step();
    EXPECT_EQ(out, (std::vector<std::string>{"inner"}));
    h.Step();
    EXPECT_EQ(out, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

// Counts before it waits, so ticks is 1 as soon as it is started and grows by one per resume.
Coroutine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(Coroutines, StopWhenTheOwnerIsDeactivatedOrDestroyedButNotWhenDisabled) {
    Recorder* r = Make("A");
    int ticks = 0;
    r->StartCoroutine(Forever(ticks));
    r->SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(ticks, 3) << "a disabled behaviour's sequences go on";
    r->gameObject()->SetActive(false);
    h.Step(2);
    EXPECT_EQ(ticks, 3);
    r->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(ticks, 3) << "reactivation does not restart them";

    r->StartCoroutine(Forever(ticks));
    // Destroy takes effect late: the second start makes ticks 4, the next frame still resumes it
    // to 5, and the two frames after that add nothing.
    Destroy(r->gameObject());
    h.Step(3);
    EXPECT_EQ(ticks, 5) << "resumed once in the frame of the Destroy, then gone";
}

TEST_F(Coroutines, StartOnAnInactiveObjectIsAnError) {
    Recorder* r = Make("A");
    r->gameObject()->SetActive(false);
    int ticks = 0;
    // Calling Forever only creates the sequence; its body waits for StartCoroutine, so a refused
    // start leaves ticks at 0.
    EXPECT_THROW(r->StartCoroutine(Forever(ticks)), std::logic_error);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Coroutines, StopFromInsideTheSequenceAndStopOneOfTwo) {
    Recorder* r = Make("A");
    int a = 0;
    int b = 0;
    CoroutineHandle first = r->StartCoroutine(Forever(a));
    r->StartCoroutine(Forever(b));
    r->StopCoroutine(first);
    h.Step(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    r->StartCoroutine([](Recorder& self) -> Coroutine {
        co_await NextFrame();
        // The sequence stops itself while running, so its frame must last until it reaches the
        // next wait. The Forever on b was started earlier and has already resumed in this frame,
        // hence 4 and not 3.
        self.StopAllCoroutines();
        co_await NextFrame();
        Recorder::calls().push_back("never");
    }(*r));
    h.Step(3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(std::count(Recorder::calls().begin(), Recorder::calls().end(), "never"), 0);
}

TEST_F(Coroutines, AnExceptionEndsTheSequenceAndIsLogged) {
    Recorder* r = Make("A");
    r->StartCoroutine([]() -> Coroutine {
        co_await NextFrame();
        throw std::runtime_error("Wrong format");
    }());
    // The second frame shows that the failed sequence is not resumed or logged again.
    h.Step(2);
    EXPECT_EQ(h.log.Count("Exception in coroutine of A (Recorder): Wrong format"), 1u);
}

// Waits shorter than a frame keep the author's pace: a sequence catches up on a frame's time.
struct TypingCase {
    float wait;
    int framesPerSecond;
    int shownAfterOneSecond;  // of a 400-character text; the first shows at once
};

class TypingPace : public CoreFixture, public ::testing::WithParamInterface<TypingCase> {};

// The expected count is the first character plus the whole waits that fit in a second, at most
// 400. For 0.007 s that is 1 + 142 = 143 at either frame rate, so several characters must appear
// within one frame.
TEST_P(TypingPace, CharactersShownAfterOneSecond) {
    const TypingCase c = GetParam();
    h.platform.frameSeconds = 1.0 / c.framesPerSecond;
    Recorder* r = Make("Typist");
    h.Step();
    int shown = 0;
    r->StartCoroutine([](int& count, float wait) -> Coroutine {
        for (int i = 0; i < 400; ++i) {
            ++count;
            co_await WaitForSeconds(wait);
        }
    }(shown, c.wait));
    h.Step(c.framesPerSecond);
    EXPECT_EQ(shown, c.shownAfterOneSecond);
}

INSTANTIATE_TEST_SUITE_P(WaitLengthByFrameRate, TypingPace,
                         ::testing::Values(TypingCase{0.001f, 30, 400}, TypingCase{0.001f, 60, 400},
                                           TypingCase{0.007f, 30, 143}, TypingCase{0.007f, 60, 143},
                                           TypingCase{0.03f, 30, 34}, TypingCase{0.03f, 60, 34},
                                           TypingCase{0.3f, 30, 4},
                                           // a wait of nothing waits a frame, and never catches up
                                           TypingCase{0.0f, 30, 31}));

// The frame wait resets the starting point. Measured from the first wait's due time, the last wait
// would already be over in frame 3, giving 2, 3, 3.
TEST_F(Coroutines, AWaitAfterAFrameWaitIsMeasuredFromThatFrame) {
    h.platform.frameSeconds = 1.0 / 30;
    Recorder* r = Make("A");
    h.Step();
    std::vector<int> frames;
    r->StartCoroutine([](std::vector<int>& out) -> Coroutine {
        co_await WaitForSeconds(0.001f);  // due in the next frame
        out.push_back(Time::frameCount);
        co_await NextFrame();
        out.push_back(Time::frameCount);
        co_await WaitForSeconds(0.001f);  // from this frame: the next one again, no catching up
        out.push_back(Time::frameCount);
    }(frames));
    h.Step(3);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4}));
}

using TimedCalls = CoreFixture;

// Invoked methods run between Update and LateUpdate, as resumed coroutines do, and a single Invoke
// is forgotten once it has fired.
TEST_F(TimedCalls, InvokeCallsTheNamedMethodAfterTheDelayInGameTime) {
    Recorder* r = Make("A");
    h.Step();
    TakeCalls();
    r->Invoke("Ping", 0.05f);  // due at 1/60 + 0.05: frame 4 (4/60 = 0.0667)
    EXPECT_TRUE(r->IsInvoking("Ping"));
    h.Step(2);
    EXPECT_EQ(std::count(Recorder::calls().begin(), Recorder::calls().end(), "Ping A"), 0);
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Update A", "LateUpdate A", "Update A", "LateUpdate A", "Update A",
                                  "Ping A", "LateUpdate A"}));
    EXPECT_FALSE(r->IsInvoking("Ping"));
}

// The log is never emptied here, so pings() is a running total. A delay of 0 still waits for the
// next frame: three steps give 3 calls, not 4.
TEST_F(TimedCalls, RepeatCancelDeactivationAndDestruction) {
    Recorder* r = Make("A");
    auto pings = [] { return std::count(Recorder::calls().begin(), Recorder::calls().end(), "Ping A"); };
    r->InvokeRepeating("Ping", 0.0f, 1.0f / 60.0f);
    r->gameObject()->SetActive(false);
    h.Step(3);
    EXPECT_EQ(pings(), 3) << "timed calls go on while the object is inactive";
    r->CancelInvoke("Ping");
    h.Step(2);
    EXPECT_EQ(pings(), 3);
    r->gameObject()->SetActive(true);
    r->Invoke("Ping", 0.1f);
    DestroyImmediate(r->gameObject());
    // Ten frames run well past the 0.1 s delay, so a call that outlived its object would show.
    h.Step(10);
    EXPECT_EQ(pings(), 3);
}

// The name is checked when Invoke is called, not a second later when the call would be due.
TEST_F(TimedCalls, UnknownMethodIsRefusedWhenAskedFor) {
    Recorder* r = Make("A");
    EXPECT_THROW(r->Invoke("Pong", 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
