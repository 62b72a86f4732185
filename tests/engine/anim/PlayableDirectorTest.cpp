/*
 * Drives a PlayableDirector through small timelines and checks what its tracks do to a tree of
 * objects, when the stopped event fires, and what is left once playback ends. SetUp puts the
 * director on the root, gives it kCutScene and counts stopped events in stops. A test calls Play
 * and then steps time with Frame, so the position on the timeline is the sum of the dt values
 * passed so far. The steps are multiples of 0.25 s, which floating point adds without error, so a
 * step can land exactly on an interval's edge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAssetReader.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/anim/AnimTestScene.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Panel shows twice; from 1 s its clip slides it to x = 10 and pings at its end; Music starts at 0.5 s.
constexpr const char* kCutScene = R"({"kind": "timeline", "duration": 3, "tracks": [
    {"type": "activation", "path": "Panel", "intervals": [[0.5, 1.5], [2, 2.5]]},
    {"type": "animation", "path": "Panel", "start": 1, "clip": {"length": 1,
      "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 10]]}],
      "events": [{"time": 1, "function": "Ping"}]}},
    {"type": "audio", "path": "Music", "start": 0.5}]})";

class PlayableDirectorTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        root = MakeObject("Cut Scene");
        panel = Child(root, "Panel");
        // Events of the animation track arrive on the animated object, so the log sits on Panel
        // and a ping is recorded as "Ping@Panel".
        panel->AddComponent<EventLog>()->calls = &calls;
        GameObject* music = GameObject::Create("Music");
        music->transform()->SetParent(root->transform(), false);
        source = music->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>();
        // As mono at 48 kHz this is 4 s of silence, longer than the 2.5 s from the audio start at
        // 0.5 s to the timeline's end.
        source->clip->data.assign(48000 * 4, 0);
        director = root->AddComponent<PlayableDirector>();
        director->playableAsset = ReadTimelineAsset(kCutScene, "Timelines/Cut Scene");
        director->stopped.AddListener([this](PlayableDirector* d) {
            EXPECT_EQ(d, director);
            ++stops;
        });
    }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    AudioSource* source = nullptr;
    PlayableDirector* director = nullptr;
    int stops = 0;
};

TEST_F(PlayableDirectorTest, ActivationTrackFollowsItsIntervalsAndRevertsAtTheEnd) {
    director->Play();
    // The steps add up to 0, 0.5, 1.25, 1.5, 2, 2.25, 2.5 and 2.75 s. An interval includes its
    // start and excludes its end: Panel is shown at 0.5 and 2, but hidden at 1.5 and 2.5.
    const struct {
        float dt;
        bool active;
    } steps[] = {{0.0f, false}, {0.5f, true},  {0.75f, true},  {0.25f, false},
                 {0.5f, true},  {0.25f, true}, {0.25f, false}, {0.25f, false}};
    for (const auto& step : steps) {
        Frame(step.dt);
        EXPECT_EQ(panel->activeSelf(), step.active) << "at " << director->time;
    }
    Frame(0.25f);  // the end: back to how it was before playing
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::PAUSED);
    EXPECT_TRUE(panel->activeSelf());
}

// Left as they are at the end: an interval that runs to the end stays shown, one that ended stays hidden.
TEST_F(PlayableDirectorTest, LeftAsIsAnIntervalRunningToTheEndStaysShown) {
    GameObject* last = GameObject::Create("Last");
    last->transform()->SetParent(root->transform(), false);
    director->playableAsset = ReadTimelineAsset(R"({"kind": "timeline", "duration": 3, "tracks": [
        {"type": "activation", "path": "Panel", "intervals": [[0, 2.5]], "postPlayback": "leaveAsIs"},
        {"type": "activation", "path": "Last", "intervals": [[1, 3]], "postPlayback": "leaveAsIs"}]})",
                                                "Timelines/Held");
    director->Play();
    // Six steps land exactly on the 3 s duration. Last must stay shown there although its
    // interval's end is otherwise exclusive, while Panel's interval ended at 2.5 s.
    Frames(6, 0.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(last->activeSelf());
}

TEST_F(PlayableDirectorTest, AnimationAndAudioTracksPlayAtTheirStarts) {
    director->Play();
    Frame(0.25f);
    EXPECT_FALSE(source->isPlaying());
    Frame(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The activation track hides Panel at 1.5 s and again at 2.5 s, so curves and events must
    // reach an inactive object too.
    Frame(0.75f);  // 1.5 s: half way through the clip
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 5.0f);
    // This one step crosses the clip's end at 2 s, so the event at clip time 1 must fire although
    // no frame falls on it.
    Frame(1.0f);  // 2.5 s: the clip is over and holds
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 10.0f);
    EXPECT_THAT(calls, ElementsAre("Ping@Panel"));
    Frame(0.5f);
    EXPECT_FALSE(source->isPlaying());  // stopped with the timeline
    // Reaching the timeline's end must not fire the clip's event a second time.
    EXPECT_THAT(calls, ElementsAre("Ping@Panel"));
}

TEST_F(PlayableDirectorTest, StoppedFiresAtTheEndAndOnStopButNotWhenIdle) {
    director->Play();
    // Five steps reach 2.5 s, still short of the end; the sixth reaches 3 s, which stops the
    // director and rewinds its time to 0.
    Frames(5, 0.5f);
    EXPECT_EQ(stops, 0);
    Frame(0.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->time, 0.0);

    director->Stop();  // not playing: nothing to report
    EXPECT_EQ(stops, 1);

    director->Play();
    Frame(1.0f);
    director->Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::PAUSED);
    EXPECT_EQ(director->time, 0.0);
    EXPECT_TRUE(panel->activeSelf());  // reverted
}

TEST_F(PlayableDirectorTest, DeactivatingWhilePlayingStopsAndPlayOnAwakeRestarts) {
    director->playOnAwake = true;
    director->Play();
    Frame(1.0f);
    root->SetActive(false);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::PAUSED);
    // With playOnAwake set, each activation starts playback, not just the first. No Frame runs
    // before the checks, so Panel, whose first interval begins at 0.5 s, must be hidden by the
    // activation itself.
    root->SetActive(true);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::PLAYING);
    EXPECT_FALSE(panel->activeSelf());  // evaluated at once at time 0
}

TEST_F(PlayableDirectorTest, ListenerMayRemoveItselfWhileTheEventRuns) {
    int calledOnce = 0;
    Event<PlayableDirector*>::ListenerId id = 0;
    // The listener captures id by reference because AddListener returns the value only after the
    // lambda has been built; it is read when the event runs.
    id = director->stopped.AddListener([&](PlayableDirector* d) {
        ++calledOnce;
        d->stopped.RemoveListener(id);
    });
    director->Play();
    director->Stop();
    director->Play();
    director->Stop();
    EXPECT_EQ(calledOnce, 1);
    // The listener from SetUp must still be called both times, even though its neighbour removes
    // itself during the first call.
    EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace engine::testing
