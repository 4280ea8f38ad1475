// The runner hero alone on an empty track: hops and their refusals, held and lifted fingers,
// the exact quarter turn at any frame time, looping, jam speeds.
#include "game/runner_track/runner_quibbo.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/tween/tween_system.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

class Hero : public ::testing::Test {
  protected:
    explicit Hero(float frameSeconds = 1.f / 60.f) : engine(frameSeconds) {
        engine.addSystem(std::make_unique<qb::TweenSystem>());
        engine.registerScene("Track", [](qb::Scene& s) {
            qb::GameObject& hero = s.createObject("Hero");
            hero.setTag("Player");
            hero.addComponent<qb::MeshRenderer>().mesh =
                std::make_shared<const qb::Mesh>(qb::boxMesh(glm::vec3(0.3f)));
            hero.addComponent<RunnerQuibbo>();
        });
        engine.loadFirstScene("Track");
    }
    RunnerQuibbo& hero() { return *engine.find("Hero")->getComponent<RunnerQuibbo>(); }
    qb::Transform& body() { return engine.find("Hero")->transform(); }
    // Degrees turned about +z (the tip towards -x).
    float turned() {
        const glm::quat q = body().rotation();
        return glm::degrees(2.f * std::atan2(q.z, q.w));
    }
    // A swipe as the swipe reader leaves it: the command set while the finger is down.
    void command(int direction, bool keepFinger = false) {
        engine.input().touchDown(0, {100.f, 100.f});
        hero().swipeDirection = direction;
        engine.step();
        if (!keepFinger) engine.input().touchUp(0, {100.f, 100.f});
    }

    qb::test::TestEngine engine;
};

TEST_F(Hero, HopsAcrossTheThreeLanesAndRefusesPastTheEdge) {
    engine.step();
    command(1);
    EXPECT_FALSE(hero().lockVar);
    engine.run(1.05);
    EXPECT_NEAR(body().position().z, 0.5f, 1e-4f);
    EXPECT_TRUE(hero().lockVar);

    command(1);  // refused at 0.5: ready again at once
    EXPECT_TRUE(hero().lockVar);
    EXPECT_NEAR(body().position().z, 0.5f, 1e-4f);

    command(-1);
    engine.run(1.05);
    EXPECT_NEAR(body().position().z, 0.f, 1e-4f);
    command(-1);
    engine.run(1.05);
    command(-1);
    EXPECT_TRUE(hero().lockVar);
    EXPECT_NEAR(body().position().z, -0.5f, 1e-4f);
}

TEST_F(Hero, OnlyTheStartingPlaceIsTested) {
    engine.step();
    body().setPosition(body().position() + glm::vec3(0.f, 0.f, 0.39f));
    command(1);
    engine.run(1.05);
    EXPECT_NEAR(body().position().z, 0.89f, 1e-4f);
}

TEST_F(Hero, ForwardHopsAreNeverRefusedAndTheRollingGoesOn) {
    hero().looping = true;
    engine.step();
    const float x = body().position().x;
    command(10);
    engine.run(1.05);
    // The hop's 0.5 plus the quarter turns rolled meanwhile (0.3 each).
    EXPECT_LT(body().position().x, x - 0.5f - 0.3f * 3.f);
    EXPECT_NEAR(body().position().z, 0.f, 1e-4f);
    // Back on the ground: no higher than a rolling cube's centre rises, 0.15 x (sqrt 2 - 1).
    EXPECT_GE(body().position().y, -1e-4f);
    EXPECT_LE(body().position().y, 0.15f * (std::sqrt(2.f) - 1.f) + 1e-4f);
}

TEST_F(Hero, AHeldFingerRepeatsTheHopAndALiftedOneClearsIt) {
    engine.step();
    command(10, true);
    engine.run(1.05);  // the first hop is over, the finger still down
    EXPECT_EQ(hero().swipeDirection, 10);
    EXPECT_FALSE(hero().lockVar);  // the second one has begun
    engine.input().touchUp(0, {100.f, 100.f});
    engine.step(2);
    EXPECT_EQ(hero().swipeDirection, 0);
    engine.run(1.05);
    EXPECT_TRUE(hero().lockVar);
    engine.run(1.05);
    EXPECT_TRUE(hero().lockVar);  // nothing more without a new swipe
}

// The hero alone forgets it; the swipe reader keeps a fresh one for the hop's end
// (runner_steering_test).
TEST_F(Hero, ACommandLiftedDuringAHopGoesWithTheFinger) {
    engine.step();
    command(1);
    engine.run(0.3);
    command(-1);
    engine.run(1.0);
    EXPECT_NEAR(body().position().z, 0.5f, 1e-4f);
}

class TenthFrames : public Hero {
  protected:
    TenthFrames() : Hero(0.1f) {}
};

// 400 degrees a second at 0.1 s frames: 40, 40, 40, then 30 back.
TEST_F(TenthFrames, AQuarterTurnIsExactlyNinetyDegrees) {
    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        engine.step();
        angles.push_back(turned());
    }
    EXPECT_NEAR(angles[0], 40.f, 1e-3f);
    EXPECT_NEAR(angles[1], 80.f, 1e-3f);
    EXPECT_NEAR(angles[2], 120.f, 1e-3f);
    EXPECT_NEAR(angles[3], 90.f, 1e-3f);  // looping clear: it rests
    EXPECT_NEAR(angles[4], 90.f, 1e-3f);
    EXPECT_NEAR(body().position().x, -0.3f, 1e-4f);  // one body width forward
    EXPECT_NEAR(body().position().y, 0.f, 1e-4f);
}

TEST_F(TenthFrames, LoopingClearedMidTurnEndsThatTurnAndRests) {
    hero().looping = true;
    engine.step(4);  // the second turn is under way: 90 + 40
    EXPECT_NEAR(turned(), 130.f, 1e-3f);
    hero().looping = false;
    engine.step(10);
    EXPECT_NEAR(turned(), 180.f, 1e-3f);
    EXPECT_NEAR(body().position().x, -0.6f, 1e-4f);
}

// A jam patch sets 100 inside and 600 on leaving: 0.9 s and 0.15 s a quarter turn (at 600 the
// second frame overshoots to 120 and the third turns back).
TEST_F(TenthFrames, JamSpeedsSetTheLengthOfAQuarterTurn) {
    for (auto [speed, frames] : {std::pair{100.f, 9}, std::pair{600.f, 3}}) {
        engine.loadScene("Track");
        engine.step();  // the old scene goes, the new one is built
        hero().speed = speed;
        engine.step(frames - 1);
        EXPECT_GT(std::fabs(turned() - 90.f), 1.f) << speed;
        engine.step();
        EXPECT_NEAR(turned(), 90.f, 1e-3f) << speed;
    }
}

}  // namespace
}  // namespace quibbo
