/*
 * Each function here adds one particle system to the object it is given, sets it up and returns it
 * for further changes. Flame and trail emit at a steady rate, steam does too but has to be started
 * by a call, and the splash is a single burst. The four share a way to vanish: alpha runs from 1
 * to 0 over a particle's life, so none pops out of sight.
 */
#include "level/prop_effects.h"

namespace quibbo::prop_effects {

namespace {
qb::Gradient fade(glm::vec4 from, glm::vec4 to) {
    return qb::Gradient::between(from, to);
}
}  // namespace

qb::ParticleSystem& steam(qb::GameObject& object) {
    auto& p = object.addComponent<qb::ParticleSystem>();
    // Nothing rises until other code plays the system; the other three effects leave this setting
    // at its default.
    p.playOnAwake = false;
    p.minLifetime = 0.5f, p.maxLifetime = 0.9f;
    p.minSpeed = 0.8f, p.maxSpeed = 1.4f;
    p.minSize = 0.3f, p.maxSize = 0.5f;
    p.rateOverTime = 70.f;
    p.coneAngle = 18.f;
    p.radius = 0.05f;
    p.gravity = -0.6f;  // warm steam rises
    // A cool grey-blue, so that it shows over the white and pink cloth.
    p.startColour = {0.72f, 0.8f, 0.95f, 1.f};
    p.colourOverLifetime = fade({1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.f});
    // From 0.6 at birth to 1.8 at the end, a puff swells threefold while it fades.
    p.sizeOverLifetime = qb::AnimationCurve::linear(0.f, 0.6f, 1.f, 1.8f);
    return p;
}

qb::ParticleSystem& flame(qb::GameObject& object) {
    auto& p = object.addComponent<qb::ParticleSystem>();
    p.minLifetime = 0.3f, p.maxLifetime = 0.6f;
    p.minSpeed = 1.0f, p.maxSpeed = 1.8f;
    p.minSize = 0.22f, p.maxSize = 0.4f;
    p.rateOverTime = 90.f;
    p.coneAngle = 12.f;
    p.radius = 0.28f;
    p.startColour = {1.f, 0.62f, 0.18f, 1.f};
    // Red stays full while green drops from 1 to 0.25 and blue from 0.6 to 0.1, so the flame goes
    // from pale yellow to red.
    p.colourOverLifetime = fade({1.f, 1.f, 0.6f, 1.f}, {1.f, 0.25f, 0.1f, 0.f});
    p.sizeOverLifetime = qb::AnimationCurve::linear(0.f, 1.f, 1.f, 0.2f);
    p.additive = true;
    return p;
}

qb::ParticleSystem& trail(qb::GameObject& object) {
    auto& p = object.addComponent<qb::ParticleSystem>();
    p.minLifetime = 0.4f, p.maxLifetime = 0.8f;
    // By its own speed a particle drifts at most 0.3 * 0.8 = 0.24 units, less than the emitter's
    // radius, so the trail stays narrow.
    p.minSpeed = 0.1f, p.maxSpeed = 0.3f;
    p.minSize = 0.1f, p.maxSize = 0.2f;
    p.rateOverTime = 50.f;
    p.shape = qb::EmitterShape::Sphere;
    p.radius = 0.3f;
    p.startColour = {1.f, 0.85f, 0.3f, 1.f};
    p.colourOverLifetime = fade({1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.f});
    p.additive = true;
    return p;
}

qb::ParticleSystem& splash(qb::GameObject& object) {
    auto& p = object.addComponent<qb::ParticleSystem>();
    p.looping = false;
    p.duration = 0.6f;
    // With no steady rate, the 40 particles of the burst at time 0 are all there is; looping would
    // repeat them.
    p.rateOverTime = 0.f;
    p.bursts = {{0.f, 40}};
    p.minLifetime = 0.4f, p.maxLifetime = 0.7f;
    p.minSpeed = 1.5f, p.maxSpeed = 2.6f;
    p.minSize = 0.08f, p.maxSize = 0.16f;
    p.coneAngle = 35.f;
    p.radius = 0.2f;
    p.gravity = 6.f;  // drops fall back into the sink
    p.startColour = {0.45f, 0.7f, 0.98f, 1.f};
    p.colourOverLifetime = fade({1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.f});
    return p;
}

}  // namespace quibbo::prop_effects
