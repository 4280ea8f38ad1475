/*
 * Sets up the particle systems of the level scenes and the interface. Two recipes do the work:
 * glow is a looping shimmer, and burst is a single pop scaled by colour, count, speed and size.
 * addTemplates and interfaceBurst apply a recipe to a fresh system and then override single
 * fields, so the overrides have to come after the recipe call.
 */
#include "kit/level_effects.h"

#include "engine/core/game_object.h"

namespace quibbo::level_effects {

namespace {
constexpr glm::vec4 kGold{1.f, 0.85f, 0.3f, 1.f};
constexpr glm::vec4 kCandy{1.f, 0.55f, 0.65f, 1.f};

// Keeps the colour and takes only its alpha to zero, so particles fade without darkening.
qb::Gradient fadeOut(glm::vec4 colour) {
    return qb::Gradient::between(colour, {colour.r, colour.g, colour.b, 0.f});
}

// The slow golden shimmer around a waiting star.
void glow(qb::ParticleSystem& p) {
    p.looping = true;
    p.playOnAwake = false;
    p.duration = 1.f;
    p.minLifetime = 0.6f, p.maxLifetime = 1.2f;
    p.minSpeed = 0.2f, p.maxSpeed = 0.5f;
    p.minSize = 0.12f, p.maxSize = 0.26f;
    // With lifetimes of 0.6 to 1.2 s, 22 a second keeps roughly 13 to 26 particles alive at once.
    p.rateOverTime = 22.f;
    p.shape = qb::EmitterShape::Sphere;
    p.radius = 0.4f;
    p.startColour = kGold;
    p.colourOverLifetime = fadeOut({1.f, 1.f, 1.f, 1.f});
    p.sizeOverLifetime = qb::AnimationCurve::linear(0.f, 1.f, 1.f, 0.3f);
    p.additive = true;
}

// One pop of sparks flying out and falling.
void burst(qb::ParticleSystem& p, glm::vec4 colour, int count, float speed, float size) {
    p.looping = false;
    p.duration = 0.6f;
    p.minLifetime = 0.35f, p.maxLifetime = 0.7f;
    // Speeds, sizes and gravity derive from the arguments, so one recipe serves world units and
    // screen pixels. Speed 5 gives sparks between 2.5 and 5 with a gravity of 7.5.
    p.minSpeed = speed * 0.5f, p.maxSpeed = speed;
    p.minSize = size * 0.5f, p.maxSize = size;
    p.rateOverTime = 0.f;
    // With the steady rate at zero, the particles come from this one burst at time 0.
    p.bursts = {{0.f, count}};
    p.gravity = speed * 1.5f;
    p.shape = qb::EmitterShape::Sphere;
    p.startColour = colour;
    // White here leaves the tint to startColour; this gradient only fades.
    p.colourOverLifetime = fadeOut({1.f, 1.f, 1.f, 1.f});
    p.sizeOverLifetime = qb::AnimationCurve::linear(0.f, 1.f, 1.f, 0.2f);
    p.additive = true;
}
}  // namespace

qb::GameObject& addTemplates(qb::Scene& scene) {
    auto& powerupGlow = scene.createObject("PowerupGlow").addComponent<qb::ParticleSystem>();
    glow(powerupGlow);
    auto& starExplosion = scene.createObject("StarExplosion").addComponent<qb::ParticleSystem>();
    burst(starExplosion, kGold, 30, 3.5f, 0.22f);
    starExplosion.playOnAwake = false;
    starExplosion.randomSeed = 7;

    qb::GameObject& holder = scene.createObject("Effect Templates");
    // Switched off before the explosion is created under it. In the other order its system could
    // start playing in the scene.
    holder.setActive(false);
    qb::GameObject& explosion = scene.createObject("Explosion", &holder.transform());
    auto& pieces = explosion.addComponent<qb::ParticleSystem>();
    burst(pieces, kCandy, 45, 5.f, 0.3f);
    pieces.playOnAwake = true;
    // Undoes the additive blending that burst has just switched on.
    pieces.additive = false;
    pieces.randomSeed = 11;
    // The lose panel stops the game 0.25 s after a hit: the blast still plays out over it.
    pieces.realTime = true;
    return explosion;
}

qb::ParticleSystem& interfaceBurst(qb::Transform& parent, std::string name,
                                   const widgets::Place& place, bool playOnAwake) {
    qb::GameObject& object = widgets::element(parent, std::move(name), place);
    auto& sparks = object.addComponent<qb::ParticleSystem>();
    // Screen pixels: a burst about a star's width across.
    burst(sparks, kGold, 24, 260.f, 22.f);
    sparks.playOnAwake = playOnAwake;
    return sparks;
}

}  // namespace quibbo::level_effects
