// ParticleSystem: the cycle, emission and the per-step simulation.
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/uniform_draws.h"

namespace qb {

namespace {
// Bounds the cycles one step can walk through when a scene sets a tiny duration.
constexpr float kShortestCycle = 0.001f;
}  // namespace

// ---- control

void ParticleSystem::play() {
    // A one-shot whose cycle is over still counts as playing while its particles live, so until
    // then play() does nothing unless stop() comes first.
    if (run_.playing) return;
    run_.playing = true;
    run_.cycleOver = false;
    run_.cycleTime = 0.f;
    run_.rateCarry = 0.f;
}

void ParticleSystem::stop() {
    run_.playing = false;
}

void ParticleSystem::clear() {
    run_.particles.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

// ---- simulation

const std::vector<Particle>& ParticleSystem::particles() const {
    if (run_.looksStale) {
        run_.looksStale = false;
        for (Particle& p : run_.particles) {
            const float life = p.age / p.lifetime;
            p.size = p.startSize * sizeOverLifetime.evaluate(life);
            p.colour = p.startColour * colourOverLifetime.evaluate(life);
        }
    }
    return run_.particles;
}

void ParticleSystem::simulate(float seconds) {
    auto& live = run_.particles;
    // Retiring comes before emission so that the freed places count towards maxParticles in the
    // same step. New particles therefore start at age 0 and first move in the next step.
    std::erase_if(live, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        return false;
    });
    run_.looksStale = true;

    if (isEmitting()) {
        const float cycle = std::max(duration, kShortestCycle);
        float from = run_.cycleTime;
        float to = from + seconds;
        // Splits a step at cycle ends. With a looping cycle of 1 s, cycleTime 0.9 and a step of
        // 0.3, it emits for 0.9 to 1, then for 0 to 0.2, and leaves cycleTime at 0.2.
        while (true) {
            const float end = std::min(to, cycle);
            emitDuring(from, end, !looping && to >= cycle);
            if (to < cycle) {
                run_.cycleTime = to;
                break;
            }
            if (!looping) {
                run_.cycleTime = cycle;
                run_.cycleOver = true;
                break;
            }
            from = 0.f;
            to -= cycle;
        }
    }
    // Checked after emission, so a one-shot that emits in its final stretch stays playing until
    // those particles die.
    if (run_.playing && run_.cycleOver && live.empty()) run_.playing = false;
}

// Bursts due in [from, to) of the cycle (and at `to` itself when the last cycle ends there),
// and the steady rate over that stretch.
void ParticleSystem::emitDuring(float from, float to, bool lastCycleEnds) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && (burst.time < to || (lastCycleEnds && burst.time <= to)))
            emit(burst.count);
    // At 10 per second, a step of 0.0625 s owes 0.625 and emits none; the next brings it to 1.25,
    // emits one and carries 0.25.
    run_.rateCarry += std::max(rateOverTime, 0.f) * (to - from);
    const int due = static_cast<int>(run_.rateCarry);
    run_.rateCarry -= static_cast<float>(due);
    emit(due);
}

float ParticleSystem::pick(float min, float max) {
    return min + (max - min) * drawUnit<float>(run_.random);
}

void ParticleSystem::spawn() {
    // Particles refused here are dropped, not owed: emitDuring() has already taken them off
    // rateCarry.
    if (static_cast<int>(run_.particles.size()) >= maxParticles) return;
    // The order of the draws is part of the result: adding or moving a pick changes what a given
    // seed produces.
    const float around = pick(0.f, glm::two_pi<float>());
    glm::vec3 direction;
    glm::vec3 offset;
    if (shape == EmitterShape::Sphere) {
        // A uniform cosine, rather than a uniform angle, spreads directions evenly over the sphere
        // instead of crowding them at the poles.
        const float cosUp = pick(-1.f, 1.f);
        const float sinUp = std::sqrt(1.f - cosUp * cosUp);
        direction = {sinUp * std::cos(around), cosUp, sinUp * std::sin(around)};
        // Volume grows with the cube of the distance, so the cube root fills the ball evenly: a
        // draw of 0.125 lands at half the radius.
        offset = direction * (radius * std::cbrt(pick(0.f, 1.f)));
    } else {
        const float cosUp = pick(std::cos(glm::radians(coneAngle)), 1.f);
        const float sinUp = std::sqrt(std::max(0.f, 1.f - cosUp * cosUp));
        direction = {sinUp * std::cos(around), cosUp, sinUp * std::sin(around)};
        const float onDisc = pick(0.f, glm::two_pi<float>());
        // Area grows with the square, hence the square root here: a draw of 0.25 lands at half the
        // radius.
        const float distance = radius * std::sqrt(pick(0.f, 1.f));
        offset = {distance * std::cos(onDisc), 0.f, distance * std::sin(onDisc)};
    }
    const glm::quat turn = transform().rotation();
    Particle p;
    p.position = transform().position() + turn * offset;
    p.velocity = turn * direction * pick(minSpeed, maxSpeed);
    // The floor keeps the division age / lifetime in particles() away from zero.
    p.lifetime = std::max(pick(minLifetime, maxLifetime), 1e-4f);
    p.startSize = pick(minSize, maxSize);
    p.startColour = startColour;
    run_.particles.push_back(p);
    run_.looksStale = true;
}

// ---- lifecycle

void ParticleSystem::awake() {
    run_.random.seed(randomSeed);
}

void ParticleSystem::onEnable() {
    run_.system = AnimationSystem::of(engine());
    if (run_.system) run_.system->add(*this);
    if (playOnAwake) play();
}

// An inactive effect shows nothing, and shows nothing stale when it comes back.
void ParticleSystem::onDisable() {
    if (run_.system) run_.system->remove(*this);
    run_.system = nullptr;
    // Clearing the playing flag also lets play() start a fresh cycle on the next enable.
    stop();
    clear();
}

}  // namespace qb
