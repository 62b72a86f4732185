/*
 * Runs small story components through engine frames and checks what they do to the engine objects
 * they drive: blur, volume, position, fog and render queue. The fixture registers the game's types
 * and then loads a scene; each test builds its own objects there, wires the component's public
 * fields and steps the harness before reading the result. The blur cases are a table of camera
 * positions and expected strengths, while the other tests change a state midway and check that the
 * component reacts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/registry/ComponentRegistry.h"
#include "game/story/BackgroundMusic.h"
#include "game/story/LastDayCameraManager.h"
#include "game/story/PaperBoard.h"
#include "game/story/SmallEffects.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::Vector3;
using Mode = LastDayEffectMode;

class StoryEffects : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        h.LoadScene("Engine Check");
    }
    engine::testing::EngineHarness h{engine::testing::SourceDir() / "content"};
};

// Both targetAngle and the angles given to At are in degrees and share one zero direction. The
// last field is the expected strength, from 0 for no blur to 1 for full.
struct BlurCase {
    const char* name;
    float targetAngle;
    Mode mode;
    bool bothSides;
    Vector3 camera;
    float amount;
};

class LastDayBlur : public StoryEffects, public ::testing::WithParamInterface<BlurCase> {};

constexpr float DEG = 3.14159265f / 180.0f;
// A point 10 units from the vertical axis at height 2: At(0) is (0, 2, -10) and At(90) is (10, 2,
// 0).
Vector3 At(float degrees) {
    return {10.0f * std::sin(degrees * DEG), 2.0f, -10.0f * std::cos(degrees * DEG)};
}

TEST_P(LastDayBlur, FollowsTheCamerasDirection) {
    auto* cam = engine::GameObject::Create("Camera");
    auto* blur = cam->AddComponent<engine::BlurEffect>();
    auto* m = cam->AddComponent<LastDayCameraManager>();
    m->targetAngle = GetParam().targetAngle;
    m->effectMode = GetParam().mode;
    m->affectBothSides = GetParam().bothSides;
    m->blurOpt = blur;
    cam->transform()->SetPosition(GetParam().camera);
    // Asked for before the first step, so the strength must come straight from the current
    // position and settings, not from state a frame has prepared.
    EXPECT_NEAR(m->GetEffectAmount(), GetParam().amount, 0.002f);
    h.Step();
    if (GetParam().amount <= 0.01f) {
        EXPECT_FALSE(blur->enabled());
    } else {
        EXPECT_TRUE(blur->enabled());
        EXPECT_NEAR(blur->blurSize, GetParam().amount * 8.0f, 0.02f);
        // The cast cuts the fraction off. At 0.7071 the product is 3.54, giving 3 iterations with
        // a blur size near 5.66; at 0.5 it is 2.5, giving 2 iterations with size 4.
        EXPECT_EQ(blur->iterations, static_cast<int>(GetParam().amount * 5.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastDayBlur,
    ::testing::Values(BlurCase{"on_target", 0, Mode::Linear, false, {0, 3, -10}, 1.0f},
                      BlurCase{"at_the_width", 0, Mode::Linear, false, At(22.5f), 0.0f},
                      BlurCase{"beyond", 0, Mode::Linear, false, At(-40.0f), 0.0f},
                      BlurCase{"linear_half", 0, Mode::Linear, false, At(11.25f), 0.5f},
                      BlurCase{"square_half", 0, Mode::Square, false, At(11.25f), 0.25f},
                      BlurCase{"cosine_half", 0, Mode::Cosine, false, At(-11.25f), 0.7071f},
                      BlurCase{"opposite_one_side", 0, Mode::Linear, false, At(180.0f), 0.0f},
                      BlurCase{"opposite_both_sides", 0, Mode::Linear, true, At(180.0f), 1.0f},
                      BlurCase{"both_lobes_capped", 90, Mode::Linear, true, At(90.0f), 1.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoryEffects, MusicDucksWhileAVoicePlaysAndComesBack) {
    auto* voice = engine::GameObject::Create("Voice");
    voice->SetActive(false);
    auto* node = engine::GameObject::Create("Music");
    auto* source = node->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* music = node->AddComponent<BackgroundMusic>();
    music->ASRC = source;
    music->voiceState = voice;
    // One frame with the voice object inactive, so that the ducking begins from the idle state.
    // The object's active flag is all that stands for a playing voice here.
    h.Step();
    voice->SetActive(true);
    h.Step(40);
    EXPECT_NEAR(source->volume, 0.5f, 0.005f);
    const float settled = source->volume;
    h.Step(10);
    // Exact equality is meant: once close enough to its goal the volume must stop moving, not
    // creep on by ever smaller amounts.
    EXPECT_EQ(source->volume, settled) << "within the threshold it stays";
    voice->SetActive(false);
    h.Step(40);
    EXPECT_NEAR(source->volume, 1.0f, 0.005f);
}

// Idle, the board falls under gravity onto the table and rests there; in the hand it is kinematic,
// passes through and follows the hand.
TEST_F(StoryEffects, PaperBoardFallsAndRestsThenFollowsTheHand) {
    auto* table = engine::GameObject::Create("Table");
    table->AddComponent<engine::BoxCollider>()->size = {4, 1, 4};  // top at y = 0.5
    auto* hand = engine::GameObject::Create("Hand");
    hand->transform()->SetPosition({1, 3, 0});
    auto* node = engine::GameObject::Create("Board");
    node->transform()->SetPosition({0, 2, 0});
    node->AddComponent<engine::BoxCollider>()->size = {1, 0.1f, 1};
    node->AddComponent<engine::Rigidbody>();
    auto* board = node->AddComponent<PaperBoard>();
    board->handTrans = hand->transform();
    board->SetState(PaperBoardState::IDLE);
    h.Step(120);
    // The board is 0.1 thick and positioned by its centre, so it rests half of that above the top:
    // 0.5 + 0.05 = 0.55.
    EXPECT_NEAR(node->transform()->position().y, 0.55f, 1e-3f) << "resting on the table's top";
    EXPECT_EQ(node->GetComponent<engine::Rigidbody>()->velocity.y, 0.0f);

    board->SetState(PaperBoardState::HAND);
    // Read without a step in between: SetState itself must switch the body and the collider.
    EXPECT_TRUE(node->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(node->GetComponent<engine::BoxCollider>()->enabled());
    h.Step(60);
    EXPECT_NEAR(node->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(node->transform()->position().y, 3.0f, 1e-3f);

    board->SetState(PaperBoardState::IDLE);  // dropped over the table's edge: falls past it
    // The table ends at x = 2, so nothing lies under x = 9. Going below zero from a height of 3
    // also shows that the body is no longer kinematic and has stopped following the hand, which
    // stays at 3.
    hand->transform()->SetPosition({9, 3, 0});
    node->transform()->SetPosition({9, 3, 0});
    h.Step(60);
    EXPECT_LT(node->transform()->position().y, 0.0f);
}

TEST_F(StoryEffects, FogHoldsItsDistances) {
    auto* fog = engine::GameObject::Create("Fog")->AddComponent<FogController>();
    fog->start = 2;
    fog->end = 9;
    h.Step();
    EXPECT_EQ(engine::RenderSettings::fog().startDistance, 2.0f);
    EXPECT_EQ(engine::RenderSettings::fog().endDistance, 9.0f);
    // With the flag off, a new distance must not reach the render settings, which keep the 9
    // written by the earlier step.
    fog->update = false;
    fog->end = 20;
    h.Step();
    EXPECT_EQ(engine::RenderSettings::fog().endDistance, 9.0f);
}

TEST_F(StoryEffects, OneLineHelpers) {
    auto* node = engine::GameObject::Create("Shown");
    // Kept inactive while the components are added and wired, so that they first become active
    // with the clip and the target already set.
    node->SetActive(false);
    auto* source = node->AddComponent<engine::AudioSource>();
    // Without this the source could start by itself, and isPlaying below would say nothing about
    // the trigger.
    source->playOnAwake = false;
    source->clip = engine::Resources::Load<engine::AudioClip>("Sounds/Midnight/Button");
    node->AddComponent<AudioSourceTrigger>()->target = source;
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->materialRenderQueue = 2500;
    node->AddComponent<ObeyShaderQueue>();
    auto* selfRemoving = node->AddComponent<DestroyByItself>();
    node->SetActive(true);
    h.Step();
    EXPECT_TRUE(source->isPlaying());
    // The 2500 set above must be replaced by -1, after which the queue drawn with is the
    // renderer's own.
    EXPECT_EQ(renderer->materialRenderQueue, -1);
    EXPECT_EQ(renderer->drawnQueue(), renderer->renderQueue());
    // The raw pointer would not show that the object is gone; the Ref tests false once it is
    // destroyed. The method is called by name, so the string must match the registered one, and
    // the check waits one more step.
    const engine::Ref<engine::GameObject> ref = node;
    selfRemoving->CallMethod("DestroySelf");
    h.Step();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game
