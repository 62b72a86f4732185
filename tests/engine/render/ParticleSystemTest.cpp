/*
 * Drives a particle system by fixed steps and checks its particles by count and by state. Each
 * test builds the same small emitter and mostly calls Simulate directly, so the expected counts
 * follow from rate, step and lifetime. Random numbers come from the engine's global generator,
 * which is seeded where exact repetition matters. The last test goes through the world's update
 * instead, where the step is the global delta time.
 */
#include "engine/render/ParticleSystem.h"

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    static ParticleSystem* MakeMist() {
        auto* ps = GameObject::Create("Mist")->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1.45f;  // off the step grid: no particle dies exactly on a step
        ps->main.startSpeed = 0.5f;
        ps->emission.rateOverTime = 40;
        ps->shape.scale = {4, 2, 1};
        return ps;
    }

    // Every particle's state, bit for bit.
    static std::vector<float> Snapshot(const ParticleSystem& ps) {
        std::vector<float> out;
        for (const Particle& p : ps.particles()) {
            for (float f : {p.position.x, p.position.y, p.position.z, p.velocity.x, p.velocity.y,
                            p.velocity.z, p.remainingLifetime, p.size, p.color.a}) {
                out.push_back(f);
            }
        }
        return out;
    }

    // Seeds before the emitter is created, so nothing random precedes a known state. Ninety steps
    // of 1/30 s make 3 s, about twice a lifetime, so the snapshot also covers runs in which
    // particles have died.
    static std::vector<float> Run(uint32_t seed, ParticleSystem::ShapeType shapeType) {
        Random::InitState(seed);
        ParticleSystem* ps = MakeMist();
        ps->shape.shapeType = shapeType;
        for (int i = 0; i < 90; ++i) ps->Simulate(1.0f / 30);
        std::vector<float> snapshot = Snapshot(*ps);
        DestroyImmediate(ps->gameObject());
        return snapshot;
    }
};

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
    for (auto shapeType : {ParticleSystem::ShapeType::SPHERE, ParticleSystem::ShapeType::BOX}) {
        std::vector<float> first = Run(7, shapeType);
        // Two empty snapshots would compare equal and prove nothing.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(Run(7, shapeType), first);
        EXPECT_NE(Run(8, shapeType), first);
    }
}

TEST_F(ParticleSystemTest, EmissionFollowsRateLifetimeAndTheParticleCap) {
    ParticleSystem* ps = MakeMist();  // played on Awake
    ASSERT_TRUE(ps->isPlaying());
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 40);  // 1 s at 40 a second, none old enough to die

    ps->main.startColor = {1, 0, 0, 0.5f};
    ps->Simulate(0.1f);
    // The newest particle is at the back and the oldest at the front; the start colour applies at
    // birth and does not repaint living particles.
    EXPECT_EQ(ps->particles().back().color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ps->particles().front().color, Color::white());

    for (int i = 0; i < 20; ++i) ps->Simulate(0.1f);
    // A batch is alive at age 1.4 and gone at 1.5, so ages 0 to 1.4 give 15 batches.
    EXPECT_EQ(ps->particleCount(), 60);  // steady state: 15 steps of 4 alive at once

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(1.0f);
    // One more second leaves those aged at most 0.45 s at the stop: the batches at 0, 0.1, 0.2,
    // 0.3 and 0.4.
    EXPECT_EQ(ps->particleCount(), 4 * 5);  // no new ones; the youngest live out their time
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->main.maxParticles = 25;
    ps->Play();
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    // Without the cap this second would emit 40.
    EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsAtTheEndOfItsDuration) {
    ParticleSystem* ps = MakeMist();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->Simulate(0.25f);
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.5f);  // only the first 0.25 s of this step still emit
    EXPECT_FALSE(ps->isPlaying());
    // Both steps emit for 0.25 s, 10 particles each.
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Play();
    ps->Simulate(0.25f);
    // Play starts a new duration but keeps the living particles, so 10 join the 20.
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, UpdateSimulatesOnlyWhileActiveAndEnabled) {
    ParticleSystem* ps = MakeMist();
    World& world = World::Get();
    world.RunStarts();
    Time::deltaTime = 0.5f;
    world.RunUpdate();
    EXPECT_EQ(ps->particleCount(), 20);
    ps->gameObject()->SetActive(false);
    world.RunUpdate();
    ps->gameObject()->SetActive(true);
    // The inactive update of 0.5 s adds nothing, and reactivating neither clears the particles nor
    // makes up the lost time.
    EXPECT_EQ(ps->particleCount(), 20);
    world.RunUpdate();
    EXPECT_EQ(ps->particleCount(), 40);
}

}  // namespace
}  // namespace engine
