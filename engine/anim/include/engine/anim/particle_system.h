#pragma once
// ParticleSystem: emits and moves particles in world space, in game time unless `realTime`
// (the AnimationSystem steps it after routines). One emission cycle lasts `duration`; during it
// particles come at `rateOverTime` per second and in bursts at fixed times of the cycle. A looping
// system starts the next cycle at once; a one-shot system stops emitting after one cycle and is
// finished once its last particle has died. Nothing is removed from the scene when it finishes.
//
// The renderer draws particles() as camera-facing quads: position, size (full width) and colour.

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/component.h"

namespace qb {

class AnimationSystem;

struct Particle {
    glm::vec3 position{0.f};  // world space
    glm::vec3 velocity{0.f};  // world units per second
    float age = 0.f;          // seconds since it was emitted
    float lifetime = 1.f;     // seconds it lives
    float startSize = 1.f;
    glm::vec4 startColour{1.f};
    // Now: startSize × sizeOverLifetime(age / lifetime) and startColour ×
    // colourOverLifetime(age / lifetime), as read through ParticleSystem::particles().
    float size = 1.f;
    glm::vec4 colour{1.f};
};

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 10;
};

enum class EmitterShape {
    Sphere,  // start points inside a ball of `radius`; particles fly straight outwards
    Cone     // start points on a disc of `radius` across the object's up axis; particles fly
             // up within `coneAngle` of that axis
};

class ParticleSystem : public Behaviour<ParticleSystem> {
  public:
    // Cycle
    float duration = 1.f;  // seconds
    bool looping = true;
    bool playOnAwake = true;  // plays each time it is enabled
    bool realTime = false;    // plays on while the game is paused (time scale 0)
    // Each particle picks its start values uniformly from these ranges.
    float minLifetime = 1.f, maxLifetime = 1.f;  // seconds
    float minSpeed = 1.f, maxSpeed = 1.f;        // world units per second
    float minSize = 0.1f, maxSize = 0.1f;        // world units
    glm::vec4 startColour{1.f};
    float gravity = 0.f;     // world units per second², pulling towards −y
    int maxParticles = 500;  // emission pauses while this many live
    // Emission
    float rateOverTime = 10.f;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape, placed at the object's world position and turned with it
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.f;
    float coneAngle = 25.f;  // degrees
    // Over each particle's life (0 at birth, 1 at death)
    AnimationCurve sizeOverLifetime = AnimationCurve::constant(1.f);
    Gradient colourOverLifetime;
    bool additive = false;         // drawn adding light (sparks, glows) rather than blending over
    std::uint32_t randomSeed = 1;  // its own generator, so effects never shift game randomness

    // Starts a cycle from its beginning unless it is playing; live particles stay.
    void play();
    // Stops emitting; live particles live out their lives.
    void stop();
    // Removes every live particle (emission goes on if it is playing).
    void clear();
    // Emits `count` particles now, playing or not.
    void emit(int count);

    // From play() until stop(), or, for a one-shot, until its cycle is over and its last
    // particle has died.
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.playing && !run_.cycleOver; }
    float cycleTime() const { return run_.cycleTime; }  // seconds into the current cycle
    // Sizes and colours are worked out here, when someone looks (the renderer), not at every
    // step: headless nobody does.
    const std::vector<Particle>& particles() const;

    // One step of `seconds` game time: age, move and retire particles, then emit.
    void simulate(float seconds);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    // Run-time state: a copy (template copy) starts with no particles and is not playing.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        mutable std::vector<Particle> particles;
        mutable bool looksStale = false;  // sizes and colours lag behind the ages
        std::mt19937 random;
        bool playing = false;
        bool cycleOver = false;
        float cycleTime = 0.f;
        float rateCarry = 0.f;  // fraction of a particle owed to the next step
        AnimationSystem* system = nullptr;
    };

    void emitDuring(float from, float to, bool lastCycleEnds);
    void spawn();
    float pick(float min, float max);

    Run run_;
};

}  // namespace qb
