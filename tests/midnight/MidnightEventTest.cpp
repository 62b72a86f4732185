/*
 * Checks what the midnight events do when notified, first on small hand-built rigs and then in the
 * shipped scenes, along with the heartbeat, the trailer's language choice and the mist's fit to
 * the screen. A rig wires one event to a mist and heartbeat or to a panel, and the test calls
 * TriggerEvent directly and compares counts, colours and visibility after each call. The scene
 * tests instead let time run and look just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/render/GlitchEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/midnight/MidnightEvents.h"
#include "game/midnight/MidnightMist.h"
#include "game/progress/SaveAndLoad.h"
#include "game/story/HeartbeatSound.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

using testing::MidnightFixture;
using T = MidnightEventTrigger;

const engine::Color RAGE{0.8f, 0.1f, 0.1f, 1.0f};
const engine::Color ORIGINAL{0.5f, 0.6f, 0.8f, 1.0f};

// An event script on its own object, with a mist, a hidden panel and a hidden heartbeat.
template <typename E>
struct Rig {
    explicit Rig(MidnightFixture& f) {
        f.Load("Engine Check");
        auto* mistNode = engine::GameObject::Create("Mist");
        mist = mistNode->AddComponent<engine::ParticleSystem>();
        mist->main.startColor = ORIGINAL;
        panel = engine::GameObject::Create("Panel");
        panel->AddComponent<engine::Animator>();
        panel->SetActive(false);
        heartbeat = engine::GameObject::Create("Heartbeat");
        // Hidden before the sound component goes on, so that component does not sit on an active
        // object until an event shows it.
        heartbeat->SetActive(false);
        heartbeat->AddComponent<HeartbeatSound>();
        event = engine::GameObject::Create("Event")->AddComponent<E>();
        // Only the branch that fits the event type is compiled, so a rage event needs no panel
        // member and a panel event no mist. A new type that does not derive from MidnightRage must
        // have a panel.
        if constexpr (std::is_base_of_v<MidnightRage, E>) {
            event->mist = mist;
            event->heartbeat = heartbeat;
            event->mistRageColor = RAGE;
        } else {
            event->panel = panel;
        }
        // The fields are set before this first frame, so whatever the event does on starting finds
        // them filled in.
        f.h.Step();
    }
    engine::ParticleSystem* mist;
    engine::GameObject* panel;
    engine::GameObject* heartbeat;
    E* event;
};

TEST(MidnightEvents, M04RagesOnTheSixthZoomInOnly) {
    MidnightFixture f;
    Rig<StageM04Event> r(f);
    // Ten notifications pass here, five of each kind; if the wipeable ones counted as well, the
    // sixth would come in the third round and the mist would have changed by the check below.
    for (int i = 0; i < 5; ++i) {
        r.event->TriggerEvent(T::ZOOMIN_START, false);
        r.event->TriggerEvent(T::WIPEABLE_START, false);  // not counted
    }
    EXPECT_EQ(r.mist->main.startColor, ORIGINAL);
    EXPECT_FALSE(r.heartbeat->activeSelf());
    r.event->TriggerEvent(T::ZOOMIN_START, false);
    EXPECT_EQ(r.mist->main.startColor, RAGE);
    EXPECT_TRUE(r.heartbeat->activeSelf());
}

// Appearances and wipes together: rage with the fifth notification, calm and the heartbeat's fade
// with the sixteenth.
TEST(MidnightEvents, M08RagesOnTheFifthAndCalmsOnTheSixteenth) {
    MidnightFixture f;
    Rig<StageM08Event> r(f);
    for (int n = 1; n <= 20; ++n) {
        // Odd rounds send an appearance and even ones a wipe, and both count. The mist is
        // therefore in its rage colour from n = 5 to n = 15 and has its first colour again from 16
        // to 20; the zoom-in sent each round must not shift these numbers.
        r.event->TriggerEvent(n % 2 ? T::WIPEABLE_START : T::WIPEABLE_WIPED, false);
        r.event->TriggerEvent(T::ZOOMIN_START, false);  // not counted
        SCOPED_TRACE(n);
        EXPECT_EQ(r.mist->main.startColor, n >= 5 && n < 16 ? RAGE : ORIGINAL);
        if (n == 5) {
            EXPECT_TRUE(r.heartbeat->activeSelf());
            // The heartbeat is registered as soon as its object is shown, without a frame in
            // between.
            EXPECT_EQ(HeartbeatSound::Current(), r.heartbeat->GetComponent<HeartbeatSound>());
        }
    }
}

TEST(MidnightEvents, M06ShowsWithTheFourthPanelAndFadesOnTheFirstWipeOnce) {
    MidnightFixture f;
    Rig<StageM06Event> r(f);
    r.event->TriggerEvent(T::WIPEABLE_START, false);
    r.event->TriggerEvent(T::WIPEABLE_WIPED, false);  // a wipe before the panel shows: it fades while hidden
    EXPECT_TRUE(r.event->isClosed);
    // Three more appearances after the first make four. The wipe is not in the count, and having
    // closed the event early does not stop the panel from being shown.
    for (int i = 0; i < 3; ++i) r.event->TriggerEvent(T::WIPEABLE_START, false);
    EXPECT_TRUE(r.panel->activeSelf());
    EXPECT_EQ(r.event->triggerCount, 4);
}

TEST(MidnightEvents, M03ShowsWithTheFirstWordAndFadesWithTheFirstGroup) {
    MidnightFixture f;
    Rig<StageM03Event> r(f);
    r.event->TriggerEvent(T::INTERACTABLE_END, false);
    EXPECT_EQ(r.event->triggerCount, 0);
    r.event->TriggerEvent(T::INTERACTABLE_START, false);
    EXPECT_TRUE(r.panel->activeSelf());
    r.event->TriggerEvent(T::INTERACTABLE_START, false);
    // The count marks progress, not notifications: the end before any word and the second start
    // leave it alone, so it stands at 2 after four calls.
    EXPECT_EQ(r.event->triggerCount, 1);
    r.event->TriggerEvent(T::INTERACTABLE_END, true);
    EXPECT_EQ(r.event->triggerCount, 2);
}

// The shipped scenes: M06's panel shows with its fourth phrase; M05's accepted "[TRIGGER]" group
// glitches the camera and cuts to the memory, which hands back.
TEST(MidnightEvents, M06PanelInTheScene) {
    MidnightFixture f;
    f.Load("StageM06");
    engine::GameObject* panel = f.Manager().midnightCanvas->transform()->Find("Event Panel")->gameObject();
    // Looks at 4.9 s and again at 5.1 s, so the panel has to appear within that gap.
    f.Seconds(4.9f);
    EXPECT_FALSE(panel->activeSelf());
    f.Seconds(0.2f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST(MidnightEvents, M05TriggerGroupCutsToTheMemoryAndBack) {
    MidnightFixture f;
    f.Load("StageM05");
    auto& event = *f.h.Require("Midnight Manager").GetComponent<StageM05Event>();
    auto* glitch = event.mainCam->GetComponent<engine::GlitchEffect>();
    // An end without the flag must not start the cut. The wait after it is as long as the one that
    // is enough further down, when the flag is set.
    event.TriggerEvent(T::INTERACTABLE_END, false);
    f.Seconds(0.6f);
    EXPECT_FALSE(event.memory->activeSelf());
    event.TriggerEvent(T::INTERACTABLE_END, true);
    // The glitch is on at once, while the switch to the memory is looked for 0.6 s later, with the
    // main camera off by then.
    EXPECT_TRUE(glitch->enabled());
    f.Seconds(0.6f);
    EXPECT_TRUE(event.memory->activeSelf());
    EXPECT_FALSE(event.mainCam->enabled());
    f.Seconds(4.2f);  // the memory's animation ends with SwitchCamera
    EXPECT_FALSE(event.memory->activeSelf());
    EXPECT_TRUE(event.mainCam->enabled());
    // The glitch is given a little longer than the camera: it must be off 0.3 s after the main
    // view was seen to be back.
    f.Seconds(0.3f);
    EXPECT_FALSE(glitch->enabled());
}

// One heartbeat across scenes: it survives the change, a second is removed at once, it fades after
// its time and removes itself, and then a new one registers.
TEST(Heartbeat, OneAcrossScenesAndItsFade) {
    MidnightFixture f;
    f.Load("StageM04");
    f.Seconds(12.9f);
    EXPECT_EQ(HeartbeatSound::Current(), nullptr) << "five phrases seen: calm";
    f.Seconds(0.3f);  // the sixth brings the rage
    HeartbeatSound* first = HeartbeatSound::Current();
    ASSERT_NE(first, nullptr);
    // Keeps track of the object without owning it, so the test can ask later whether it still
    // exists; the plain pointer could not tell.
    const engine::Ref<HeartbeatSound> kept = first;
    f.h.LoadScene("StageM08");
    f.h.Step(2);
    ASSERT_TRUE(kept) << "the heartbeat outlives its scene";
    EXPECT_EQ(HeartbeatSound::Current(), kept.get());
    f.Seconds(5.0f);  // M08's rage shows its own heartbeat object: removed at once
    EXPECT_EQ(HeartbeatSound::Current(), kept.get());
    EXPECT_EQ(engine::GameObject::Find("Heartbeat"), kept->gameObject());
    // About 13.2 s had passed in the first scene; with 5 and 29 more that is 47.2 s, just past the
    // 13 + 30 + 4 = 47 s at which the sound should be gone.
    f.Seconds(29.0f);  // 30 s from its creation at 13 s, then a 4 s fade
    EXPECT_FALSE(kept);
    EXPECT_EQ(HeartbeatSound::Current(), nullptr);
    auto* fresh = engine::GameObject::Create("Another Heartbeat")->AddComponent<HeartbeatSound>();
    f.h.Step();
    EXPECT_EQ(HeartbeatSound::Current(), fresh);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(Trailer, SelectLanguageStoresKoreanForOneAndEnglishOtherwise) {
    MidnightFixture f;
    f.Load("Engine Check");
    auto* ui = engine::GameObject::Create("UI");
    auto* midnight = engine::GameObject::Create("Midnight");
    // Hidden first, so the check at the end shows that choosing a language is what brings it up.
    midnight->SetActive(false);
    auto* trailer = engine::GameObject::Create("Trailer")->AddComponent<Trailer06MidnightManager>();
    trailer->uiParent = ui;
    trailer->midnightParent = midnight;
    for (const auto& [lang, stored] :
         std::vector<std::pair<int, std::string>>{{1, "KOR"}, {2, "ENG"}, {0, "ENG"}}) {
        // The choice is read back from the stored preferences, not from the trailer object; 0
        // stands for a number that matches neither language.
        trailer->SelectLanguage(lang);
        EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::LOCALIZATION), stored) << lang;
    }
    EXPECT_FALSE(ui->activeSelf());
    EXPECT_TRUE(midnight->activeSelf());
}

struct MistCase {
    int width, height;
    engine::Vector3 scale;
    int maxParticles;
};

class Mist : public ::testing::TestWithParam<MistCase> {};

// Shape (10, 20, 4) and 200 particles at full multiplier: wider screens spread it, smaller ones thin it.
TEST_P(Mist, FitsTheScreen) {
    // The screen size is static, so it is saved here and put back at the end for the tests that
    // follow.
    const int w = engine::Screen::width, h = engine::Screen::height;
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    {
        // The inner block destroys the scene before the old size returns, so the mist never lives
        // through a change of screen.
        MidnightFixture f;
        f.Load("Engine Check");
        auto* node = engine::GameObject::Create("Mist");
        auto* particles = node->AddComponent<engine::ParticleSystem>();
        particles->shape.scale = {10, 20, 4};
        particles->main.maxParticles = 200;
        node->AddComponent<MidnightMist>()->multiplier = 1.0f;
        f.h.Step();
        EXPECT_NEAR(particles->shape.scale.x, GetParam().scale.x, 1e-3f);
        EXPECT_NEAR(particles->shape.scale.y, GetParam().scale.y, 1e-3f);
        EXPECT_EQ(particles->shape.scale.z, 4.0f);
        EXPECT_EQ(particles->main.maxParticles, GetParam().maxParticles);
    }
    engine::Screen::width = w;
    engine::Screen::height = h;
}

// The shape is compared with a 1080 by 1920 screen. At 720 by 1280 the proportions are equal, so
// only the count falls, to two thirds of 200, cut to 133. At 1440 by 1920 the width grows by 4/3
// to 13.333, and at 1080 by 2400 the height by 5/4 to 25. Larger screens do not raise the count
// above 200.
INSTANTIATE_TEST_SUITE_P(Screens, Mist,
                         ::testing::Values(MistCase{1080, 1920, {10, 20, 4}, 200},
                                           MistCase{720, 1280, {10, 20, 4}, 133},
                                           MistCase{1440, 1920, {13.333f, 20, 4}, 200},
                                           MistCase{1080, 2400, {10, 25, 4}, 200}));

}  // namespace
}  // namespace game
