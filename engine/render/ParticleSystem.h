#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// One simulated particle, in the system's local space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

// Emits and moves particles on the CPU; a renderer draws `particles()` with the object's world
// matrix. The simulation draws its chance from engine::Random, so a seeded run repeats exactly.
// Settings are grouped in modules as mainstream engines do (main, emission, shape); changes reach
// the particles emitted after them.
class ParticleSystem : public Renderer {
public:
    enum class ShapeType { SPHERE, BOX };

    struct MainModule {
        float duration = 5.0f;  // seconds of emission per cycle
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        int maxParticles = 1000;  // emission pauses while this many are alive
        bool playOnAwake = true;
        void Reflect(FieldVisitor& v);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        void Reflect(FieldVisitor& v);
    };
    // SPHERE: from inside a sphere of `radius`, moving outwards. BOX: from inside a unit cube,
    // moving along local +Z. Both are stretched by `scale`.
    struct ShapeModule {
        ShapeType shapeType = ShapeType::SPHERE;
        float radius = 1.0f;
        Vector3 scale = Vector3::one();
        void Reflect(FieldVisitor& v);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    void Play();
    // Ends emission; the particles alive live out their lifetimes.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the simulation by dt seconds: ages and moves the particles, removes the dead, then
    // emits for the time while playing.
    void Simulate(float dt);

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    float time_ = 0.0f;         // into the current cycle
    float emissionDue_ = 0.0f;  // fraction of a particle owed to the next step
    bool playing_ = false;
};

template <>
struct EnumNames<ParticleSystem::ShapeType> {
    static constexpr std::array<std::string_view, 2> names{"SPHERE", "BOX"};
};

}  // namespace engine
