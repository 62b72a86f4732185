/*
 * Feeds faulty JSON to the controller, clip and timeline readers and checks the wording of what
 * they throw, then loads good and broken files through the content loader. The two parameterised
 * suites share one row type and one helper that turns a throw into a string: a row's JSON goes to
 * the reader, and its expected text is looked for in the message. Clip rows are first wrapped in a
 * one-state controller, so they enter through the same reader as the controller rows. The loader
 * tests write their files into a temporary directory and point the resource root there before
 * loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/TimelineAssetReader.h"
#include "engine/resources/Resources.h"
#include "tests/engine/anim/AnimTestScene.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// One row of a malformed-input table. The strings are literals, so the raw pointers stay valid for
// the whole run.
struct BadFile {
    const char* what;
    const char* json;
    const char* message;  // the error names the file, the place in it and the value
    // GoogleTest finds this by argument-dependent lookup and prints a failing row by its short
    // label instead of as raw bytes.
    friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }
};

// Runs the reader and returns the text of the std::runtime_error it throws. Input that is wrongly
// accepted gives "no error", which matches no expected message; an exception of another type
// passes through and fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

class MalformedController : public AnimTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedController, ErrorNamesPathPlaceAndValue) {
    // GetParam() is static, so the lambda needs no capture. The substring match lets a row quote
    // just the telling part, as the row about the unsuitable mode does by starting at "condition
    // 0".
    EXPECT_THAT(ErrorOf([] { ReadAnimatorController(GetParam().json, "Animations/Bad"); }),
                HasSubstr(GetParam().message));
}

// Indices in the messages count from 0, so the duplicate-state row blames state 1, the second "A".
// The last row fails in the JSON syntax itself and is located by line and column: its second line
// has two spaces, the opening brace in column 3, the quoted name up to column 9, the colon, a
// space, and then the unexpected closing brace in column 12, hence "2:12".
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedController,
    ::testing::Values(
        BadFile{"a transition to no state", R"({"states": [
                    {"name": "Open", "transitions": [{"to": "Idel", "exitTime": 1}]}, {"name": "Idle"}]})",
                "Animations/Bad: state \"Open\": transition 0: \"to\" is \"Idel\", which names no state; "
                "the states are Open, Idle"},
        BadFile{"an undeclared trigger", R"({"states": [
                    {"name": "Idle", "transitions": [{"to": "Idle", "conditions": ["Opn"]}]}]})",
                "Animations/Bad: state \"Idle\": transition 0: condition 0: the parameter \"Opn\" is not "
                "declared"},
        BadFile{
            "a blend duration", R"({"states": [{"name": "A"}],
                    "anyState": [{"to": "A", "exitTime": 1, "duration": 0.25}]})",
            "Animations/Bad: \"Any State\" transition 0: \"duration\" is 0.25, but states switch at once"},
        BadFile{"a misspelt member",
                R"({"states": [{"name": "A", "transitions": [{"to": "A", "exittime": 1}]}]})",
                "Animations/Bad: state \"A\": transition 0: unknown member \"exittime\""},
        BadFile{"a transition that would always fire",
                R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
                "Animations/Bad: state \"A\": transition 0: a transition needs \"conditions\" or an "
                "\"exitTime\""},
        BadFile{"a negative speed", R"({"states": [{"name": "A", "speed": -1}]})",
                "Animations/Bad: state \"A\": \"speed\" is -1"},
        BadFile{"a duplicate state", R"({"states": [{"name": "A"}, {"name": "A"}]})",
                "Animations/Bad: state 1: \"name\" is \"A\", expected a name not used by another state"},
        BadFile{"a mode that does not suit the parameter",
                R"({"parameters": [{"name": "Go", "type": "trigger"}],
                    "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [
                        {"parameter": "Go", "mode": "greater", "threshold": 1}]}]}]})",
                "condition 0: \"mode\" is \"greater\", does not suit the parameter \"Go\""},
        BadFile{"broken JSON", "{\"states\": [\n  {\"name\": }]}", "Animations/Bad:2:12: syntax error"}));

// Clips inline in a controller's state "S".
class MalformedClip : public AnimTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedClip, ErrorNamesPathStateCurveAndValue) {
    std::string json = OneState(GetParam().json);
    // The prefix is joined directly to the row's message, so a row must hold the text that follows
    // "clip" without a gap. A row here cannot start in the middle of a message as a controller row
    // can.
    EXPECT_THAT(ErrorOf([&] { ReadAnimatorController(json, "Animations/Bad"); }),
                HasSubstr(std::string("Animations/Bad: state \"S\": \"clip\": ") + GetParam().message));
}

// 1e39 fits a double but lies above the largest float, about 3.4e38, so it parses and then fails
// the range check; as a time it is reported as a bad [time, value] pair. In the channel row, z is
// channel 2 counting from 0, while the two-channel offset has just channels 0 and 1. The looping
// row gives no length, which reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedClip,
    ::testing::Values(
        BadFile{"an unknown component field",
                R"({"curves": [{"component": "Tint", "field": "colour.a", "keys": [[0, 1]]}]})",
                "curve 0: Tint has no field \"colour\""},
        BadFile{"a field that cannot be animated",
                R"({"curves": [{"component": "Tint", "field": "label", "keys": [[0, 1]]}]})",
                "curve 0: Tint.label cannot be animated"},
        BadFile{"an unregistered component",
                R"({"curves": [{"component": "Imag", "field": "color", "keys": [[0, 1]]}]})",
                "curve 0: no component type is registered as \"Imag\""},
        BadFile{"a key with too few channels",
                R"({"curves": [{"component": "Tint", "field": "color", "keys": [[0, [1, 1, 1]]]}]})",
                "curve 0: key 0: the value [1,1,1] should be an array of 4 numbers"},
        BadFile{"a value beyond a float",
                R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1e39]]}]})",
                "curve 0: key 0: the value 1e+39 is not a finite number within the range of a float"},
        BadFile{"a time beyond a float",
                R"({"curves": [{"property": "localPosition.x", "keys": [[1e39, 1]]}]})",
                "curve 0: key 0: is [1e+39,1], expected [time, value]"},
        BadFile{"keys out of order",
                R"({"curves": [{"property": "localPosition.x", "keys": [[0.5, 1], [0.25, 2]]}]})",
                "curve 0: key 1: time 0.25 should be 0 or more and later than the key before"},
        BadFile{"a channel the value lacks",
                R"({"curves": [{"component": "Tint", "field": "offset.z", "keys": [[0, 1]]}]})",
                "curve 0: the value has 2 channel(s), so channel 2 does not exist"},
        BadFile{"an unknown property", R"({"curves": [{"property": "position", "keys": [[0, [0, 0, 0]]]}]})",
                "curve 0: \"property\" is \"position\", expected localPosition, localEulerAngles, localScale "
                "or active"},
        BadFile{"an event after the clip's end",
                R"({"length": 1, "events": [{"time": 1.5, "function": "DestroyIt"}]})",
                "event \"DestroyIt\" at 1.5 s lies outside the clip (0 to 1 s)"},
        BadFile{"a looping clip of no length", R"({"loop": true})",
                "\"length\" is 0, expected a length above 0 for a looping clip"}));

// Both checks compare the whole message, so extra text before or after it would fail too. The
// first track has no intervals and is accepted; the error comes from track 1, whose interval
// starts at 2 and ends at 1.
TEST_F(AnimTest, MalformedTimelineNamesTheTrack) {
    EXPECT_EQ(ErrorOf([] {
                  ReadTimelineAsset(R"({"tracks": [{"type": "activation", "path": "A"},
                                                   {"type": "activation", "intervals": [[2, 1]]}]})",
                                    "Timelines/Bad");
              }),
              "Timelines/Bad: track 1: interval 0: is [2,1], expected [start, end] with 0 <= start < end");
    EXPECT_EQ(ErrorOf([] { ReadTimelineAsset(R"({"tracks": [{"type": "video"}]})", "Timelines/Bad"); }),
              "Timelines/Bad: track 0: \"type\" is \"video\", expected \"activation\", \"animation\" or "
              "\"audio\"");
}

// Files on disk, found through the content loader by their "kind".
class AnimationResources : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // An ofstream does not create directories, so this must come before the first Write().
        std::filesystem::create_directories(dir_.path() / "Animations");
        // Here "clip" is a string, the content path of another file without its extension, rather
        // than an inline object.
        Write("Animations/Banner.json",
              R"({"kind": "animator", "states": [{"name": "Open", "clip": "Animations/Banner Open"}]})");
        Write("Animations/Banner Open.json", R"({"kind": "clip", "length": 3.5})");
        // Refers to a clip that is never written, so the reference cannot be resolved.
        Write("Animations/Broken.json",
              R"({"kind": "animator", "states": [{"name": "Open", "clip": "Animations/None"}]})");
        Resources::SetRoot(dir_.path());
    }
    void TearDown() override {
        // Drops what was loaded from the temporary directory, so that a later test does not get a
        // cached asset whose file is gone.
        Resources::ClearCache();
        AnimTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before anything loads it.
        std::ofstream(dir_.path() / path) << text;
    }

    // GoogleTest builds a new fixture object for each test, so each test gets its own directory.
    // As a member it exists before SetUp() and outlasts TearDown().
    TempDir dir_;
};

TEST_F(AnimationResources, ControllerLoadsWithItsClipByContentPath) {
    // The backslash must lead to the same file as a forward slash would.
    auto controller = Resources::Load<AnimatorController>("Animations\\Banner");
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->states[0].clip);
    EXPECT_EQ(controller->states[0].clip->length, 3.5f);
    EXPECT_EQ(controller->states[0].clip->path, "Animations/Banner Open");
    // The file exists and is well formed, but its "kind" is clip, so asking for it as a controller
    // has to throw.
    EXPECT_THROW(Resources::Load<AnimatorController>("Animations/Banner Open"), ResourceError);  // a clip
    try {
        Resources::Load<AnimatorController>("Animations/Broken");
        // FAIL() records the failure and returns from the test, so the handler below does not
        // swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The error names the file and state that hold the reference, not just the path that was
        // not found.
        EXPECT_THAT(e.what(),
                    HasSubstr("Animations/Broken: state \"Open\": \"clip\" is \"Animations/None\", but there "
                              "is no clip file at that content path"));
    }
}

}  // namespace
}  // namespace engine::testing
