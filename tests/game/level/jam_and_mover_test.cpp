// The two props the level and the runner share: jam (both heroes, the runner's track) and the
// patrolling mover (bounds, turns, blocking), through real contacts and frames.
#include <gtest/gtest.h>

#include "game/level/jam.h"
#include "game/level/linear_move_manager.h"
#include "game/runner_track/generated_path.h"
#include "game/runner_track/runner_quibbo.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

class PropScene : public test::LevelEngine {
  protected:
    PropScene() {
        engine.registerScene("Props", [this](qb::Scene& s) { scene_ = &s; });
        engine.loadFirstScene("Props");
    }
    qb::Scene& scene() { return *scene_; }
    qb::GameObject& hero() { return *engine.findWithTag("Player"); }
    // A jam patch at the origin, a hero beside it.
    template <class Hero>
    Hero& jamAndHero() {
        trigger(scene(), "Jam", "Untagged", glm::vec3(0.f), glm::vec3(1.f)).addComponent<Jam>();
        return solidCube(scene(), "Hero", {0.f, 0.f, 3.f}, nullptr, "Player").addComponent<Hero>();
    }
    void moveHero(glm::vec3 to) {
        hero().transform().setPosition(to);
        engine.step(3);
    }

    qb::Scene* scene_ = nullptr;
};

using JamProp = PropScene;

TEST_F(JamProp, SlowsTheLevelHeroAndAlwaysLeavesItAt600) {
    for (float before : {400.f, 250.f, 900.f}) {
        engine.loadScene("Props");
        engine.step();
        Quibbo& quibbo = jamAndHero<Quibbo>();
        engine.step();
        quibbo.speed = before;
        moveHero(glm::vec3(0.f));
        EXPECT_EQ(quibbo.speed, 80.f);
        moveHero({0.f, 0.f, 3.f});
        EXPECT_EQ(quibbo.speed, 600.f) << "speed before: " << before;
    }
}

TEST_F(JamProp, SlowsTheRunnerAndItsTrackThenGivesTheTrackBack) {
    auto& path = scene().createObject("Track").addComponent<GeneratedPath>();
    path.speed = 2.9f;
    RunnerQuibbo& runner = jamAndHero<RunnerQuibbo>();
    engine.step();

    moveHero(glm::vec3(0.f));
    EXPECT_FLOAT_EQ(runner.speed, 100.f);
    EXPECT_FLOAT_EQ(path.speed, 0.1f);
    EXPECT_FLOAT_EQ(engine.find("Jam")->getComponent<Jam>()->pathSpeed, 2.9f);

    moveHero({0.f, 0.f, 3.f});
    EXPECT_FLOAT_EQ(runner.speed, 600.f);
    EXPECT_FLOAT_EQ(path.speed, 2.9f);
}

// The die effect freezes the track at 0; leaving or entering jam must not start it again.
TEST_F(JamProp, NeverRestartsAStoppedRun) {
    auto& path = scene().createObject("Track").addComponent<GeneratedPath>();
    jamAndHero<RunnerQuibbo>();
    engine.step();
    moveHero(glm::vec3(0.f));
    path.speed = 0.f;  // the run stops while the hero is inside
    moveHero({0.f, 0.f, 3.f});
    EXPECT_EQ(path.speed, 0.f);
    moveHero(glm::vec3(0.f));
    EXPECT_EQ(path.speed, 0.f);
}

TEST_F(JamProp, IgnoresEverythingButThePlayer) {
    auto& path = scene().createObject("Track").addComponent<GeneratedPath>();
    trigger(scene(), "Jam", "Untagged", glm::vec3(0.f), glm::vec3(1.f)).addComponent<Jam>();
    solidCube(scene(), "Crumb", {0.f, 0.f, 3.f}).addComponent<RunnerQuibbo>();
    engine.step();
    engine.find("Crumb")->transform().setPosition(glm::vec3(0.f));
    engine.step(3);
    EXPECT_EQ(path.speed, 2.f);
    EXPECT_EQ(engine.find("Crumb")->getComponent<RunnerQuibbo>()->speed, 400.f);
}

class Mover : public PropScene {
  protected:
    // A mover under a parent, so that its depth coordinate is the parent's local z.
    LinearMoveManager& mover(glm::vec3 at, float speed = 1.f) {
        qb::GameObject& parent = object(scene(), "Layer");
        parent.transform().setPosition({10.f, 0.f, 0.f});
        qb::GameObject& ant = object(scene(), "Ant", &parent);
        ant.transform().setLocalPosition(at);
        auto& m = ant.addComponent<LinearMoveManager>();
        m._Speed = speed;
        m._MaxZ = 0.3f;
        m._MinZ = -0.3f;
        return m;
    }
    float z() { return engine.find("Ant")->transform().localPosition().z; }
};

TEST_F(Mover, PatrolsBetweenItsBoundsTurningAtEach) {
    LinearMoveManager& m = mover(glm::vec3(0.f));
    const float step = engine.frameSeconds() * m._Speed;
    float lowest = 0.f, highest = 0.f;
    int turns = 0;
    int last = m.direction;
    for (int i = 0; i < 300; ++i) {
        engine.step();
        lowest = std::min(lowest, z());
        highest = std::max(highest, z());
        turns += m.direction != last;
        last = m.direction;
    }
    // The bound is tested before the step: one frame's step past it at most.
    EXPECT_LT(lowest, -0.3f + 1e-5f);
    EXPECT_GT(lowest, -0.3f - step - 1e-5f);
    EXPECT_GT(highest, 0.3f - 1e-5f);
    EXPECT_LT(highest, 0.3f + step + 1e-5f);
    EXPECT_EQ(turns, 8);  // 5 s at 1 unit/s over 0.6 units (0.3 first)
    // Each turn is a half turn about its own vertical axis: two of them leave it as it was.
    const glm::quat r = engine.find("Ant")->transform().localRotation();
    EXPECT_NEAR(std::fabs(r.w), 1.f, 1e-4f);
}

TEST_F(Mover, TurnsBackWhenAColliderIsJustAhead) {
    LinearMoveManager& m = mover(glm::vec3(0.f));
    m.direction = 1;
    // Facing +z (world, the parent unturned), a wall 0.3 ahead: blocked once 0.2 from it.
    trigger(scene(), "Wall", "Untagged", {10.f, 0.f, 0.35f}, {1.f, 1.f, 0.1f});
    float highest = 0.f;
    for (int i = 0; i < 40; ++i) {
        engine.step();
        highest = std::max(highest, z());
    }
    EXPECT_NEAR(highest, 0.2f, engine.frameSeconds() + 1e-5f);
    EXPECT_EQ(m.direction, -1);
    EXPECT_LT(z(), 0.f);
}

}  // namespace
}  // namespace quibbo
