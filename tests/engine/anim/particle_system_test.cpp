// Particle systems: emission by rate and bursts, life, size and colour over life, the play,
// stop and clear switches, all in game time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/anim/particle_system.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// Runs one particle system on a test engine with frames of 0.05 s and counts or measures its live
// particles after known stretches of time. The fixture places the emitter away from the origin,
// and each test sets the emission fields before the first frame. The engine holds the object and
// its component, so the particle pointer is good only as long as the engine.
class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() : engine(0.05f) {
        engine.addSystem(std::make_unique<AnimationSystem>());
        GameObject& object = engine.createObject("Burst");
        object.transform().setPosition({1.f, 2.f, 3.f});
        particles = &object.addComponent<ParticleSystem>();
    }
    test::TestEngine engine;
    ParticleSystem* particles;
};

TEST_F(ParticleSystemTest, OneShotBurstLivesOutItsLifeAndLeavesTheObject) {
    ParticleSystem& p = *particles;
    // Left alone, the system starts by itself, as the rate test relies on. Stopping it first makes
    // the explicit play() the moment from which burst times count.
    p.stop();
    p.looping = false;
    p.duration = 0.5f;
    p.rateOverTime = 0.f;
    // Each burst is a time since the start and a count: 6 at once, then 4 more at 0.2 s.
    p.bursts = {{0.f, 6}, {0.2f, 4}};
    p.minLifetime = p.maxLifetime = 1.f;
    p.minSpeed = p.maxSpeed = 2.f;
    p.minSize = p.maxSize = 0.4f;
    p.shape = EmitterShape::Sphere;
    p.sizeOverLifetime = AnimationCurve::linear(0.f, 1.f, 1.f, 0.f);
    p.colourOverLifetime = Gradient::between({1, 1, 1, 1}, {1, 0, 0, 0});

    p.play();
    engine.step();
    ASSERT_EQ(p.particles().size(), 6u);
    engine.run(0.2);
    ASSERT_EQ(p.particles().size(), 10u);

    // Eleven frames have run, but the first particles were born in the first one and age from the
    // next, so they are 10 × 0.05 = 0.5 s old.
    engine.run(0.3);  // the first six are half way through their lives
    const Particle& first = p.particles().front();
    EXPECT_NEAR(first.age, 0.5f, 1e-4f);
    EXPECT_NEAR(first.size, 0.2f, 1e-4f);
    EXPECT_NEAR(first.colour.g, 0.5f, 1e-4f);
    EXPECT_NEAR(first.colour.a, 0.5f, 1e-4f);
    // Speed 2 for 0.5 s is a distance of 1 from the emitter; measuring the length leaves the
    // direction free.
    EXPECT_NEAR(glm::length(first.position - glm::vec3(1.f, 2.f, 3.f)), 1.f, 1e-3f);
    // Emission ended with the 0.5 s duration, yet a one-shot counts as playing until its last
    // particle dies.
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());

    engine.run(1.0);
    EXPECT_TRUE(p.particles().empty());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(engine.find("Burst"), &p.gameObject());

    p.play();  // a finished one-shot plays again from the start
    engine.step();
    EXPECT_EQ(p.particles().size(), 6u);
}

TEST_F(ParticleSystemTest, RateEmitsSteadilyStopKeepsTheLiveOnesClearRemovesThem) {
    ParticleSystem& p = *particles;
    p.rateOverTime = 20.f;
    // Lives of 10 s outlast the whole test, so the count can change only through emission or
    // clear().
    p.minLifetime = p.maxLifetime = 10.f;
    engine.run(1.0);  // playOnAwake
    const auto emitted = p.particles().size();
    // One particle either way is allowed for where the emission falls against the frame edges.
    EXPECT_NEAR(static_cast<double>(emitted), 20.0, 1.0);

    engine.time().timeScale = 0.f;
    engine.run(1.0);
    EXPECT_EQ(p.particles().size(), emitted);  // game time stands still
    engine.time().timeScale = 1.f;

    p.stop();
    engine.run(0.5);
    EXPECT_EQ(p.particles().size(), emitted);
    // After an explicit stop the system no longer counts as playing, even with particles still
    // alive.
    EXPECT_FALSE(p.isPlaying());
    p.clear();
    EXPECT_TRUE(p.particles().empty());
}

}  // namespace
}  // namespace qb
