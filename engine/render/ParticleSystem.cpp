/*
 * Simulates particles on the CPU. Update passes the frame time to Simulate, which ages and moves
 * the living, drops the expired and then, while playing, emits new ones through EmitOne. Play and
 * Stop switch only emission, so existing particles keep moving after Stop.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ChangeTracker.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::MainModule::Reflect(FieldVisitor& v) {
    v("duration", duration);
    v("loop", loop);
    v("startLifetime", startLifetime);
    v("startSpeed", startSpeed);
    v("startSize", startSize);
    v("startColor", startColor);
    v("maxParticles", maxParticles);
    v("playOnAwake", playOnAwake);
}

void ParticleSystem::EmissionModule::Reflect(FieldVisitor& v) {
    v("enabled", enabled);
    v("rateOverTime", rateOverTime);
}

void ParticleSystem::ShapeModule::Reflect(FieldVisitor& v) {
    v("shapeType", shapeType);
    v("radius", radius);
    v("scale", scale);
}

void ParticleSystem::Play() {
    if (playing_)
        return;
    // Starting resets the cycle and the owed fraction but keeps living particles; a call while
    // already playing changes nothing.
    playing_ = true;
    time_ = 0.0f;
    emissionDue_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emissionDue_ = 0.0f;
}

void ParticleSystem::Clear() {
    if (particles_.empty())
        return;
    particles_.clear();
    ChangeTracker::Touch();
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f))
        return;
    bool hadParticles = !particles_.empty();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (playing_) {
        float emitting = dt;
        time_ += dt;
        if (time_ >= main.duration) {
            if (main.loop) {
                // The overshoot carries into the next cycle: with duration 5, 5.2 becomes 0.2. A
                // zero duration is kept away from fmod, which would return NaN.
                time_ = main.duration > 0.0f ? std::fmod(time_, main.duration) : 0.0f;
            } else {
                emitting = std::max(0.0f, emitting - (time_ - main.duration));  // only up to the cycle's end
                Stop();
            }
        }
        if (emission.enabled) {
            emissionDue_ += emission.rateOverTime * emitting;
            // At 10 per second a step of 0.25 s adds 2.5: two particles now, 0.5 carried over. The
            // debt is also paid down when the system is full, so no burst follows once room
            // appears.
            for (; emissionDue_ >= 1.0f; emissionDue_ -= 1.0f) {
                if (particleCount() < main.maxParticles)
                    EmitOne();
            }
        }
    }
    // The earlier flag covers the step in which the last particle dies, when the list is empty but
    // the picture still changes.
    if (hadParticles || !particles_.empty())
        ChangeTracker::Touch();
}

void ParticleSystem::EmitOne() {
    Particle p;
    if (shape.shapeType == ShapeType::SPHERE) {
        float z = Random::Range(-1.0f, 1.0f);
        float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // A uniform z with a uniform angle spreads directions evenly over the sphere; z = 0.6
        // gives a ring of 0.8. The max keeps rounding from putting a negative number under the
        // root.
        float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Vector3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
        float distance = shape.radius * std::cbrt(Random::value());  // uniform over the volume
        p.position = Vector3::Scale(direction * distance, shape.scale);
        // The scale stretches only the position, so the speed stays startSpeed in every direction.
        p.velocity = direction * main.startSpeed;
    } else {
        Vector3 unit{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
        p.position = Vector3::Scale(unit, shape.scale);
        p.velocity = Vector3::forward() * main.startSpeed;
    }
    p.color = main.startColor;
    p.size = main.startSize;
    p.remainingLifetime = main.startLifetime;
    p.startLifetime = main.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Awake() {
    if (main.playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Reflect(FieldVisitor& v) {
    Renderer::Reflect(v);
    v("main", main);
    v("emission", emission);
    v("shape", shape);
}

}  // namespace engine
