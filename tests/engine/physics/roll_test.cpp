// A hero tipped over its bottom edge by its transform, as the level hero rolls.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "physics_scene.h"

namespace qb::test {
namespace {

// Turns its object a quarter turn about the bottom edge on its +x side, 6 degrees a frame.
// The roll is scripted, so the body's own velocities (gravity, the push of the table at the
// edge) are cleared each frame; kept, they would add to the turn and the cube would land short.
class EdgeRoller : public Behaviour<EdgeRoller> {
  public:
    int framesLeft = 15;
    void update() override {
        if (framesLeft == 0) return;
        if (framesLeft == 15) pivot = transform().position() + glm::vec3(0.5f, -0.5f, 0.f);
        transform().rotateAround(pivot, {0.f, 0.f, -1.f}, 6.f);
        auto& rb = *getComponent<Rigidbody>();
        rb.setVelocity(glm::vec3(0.f));
        rb.setAngularVelocity(glm::vec3(0.f));
        --framesLeft;
    }

  private:
    glm::vec3 pivot{0.f};
};

using RollTest = PhysicsScene;

TEST_F(RollTest, QuarterTurnAboutTheBottomEdgeMovesAUnitCubeOneUnitAndLeavesItResting) {
    table();
    GameObject& hero = body("Hero", {0.f, 0.5f, 0.f});
    engine.run(0.5);  // settle
    const glm::vec3 start = hero.transform().position();
    auto& roller = hero.addComponent<EdgeRoller>();
    engine.step(16);
    EXPECT_EQ(roller.framesLeft, 0);
    engine.run(1.0);
    const glm::vec3 end = hero.transform().position();
    EXPECT_NEAR(end.x - start.x, 1.f, 0.01f);
    EXPECT_NEAR(end.y, start.y, 0.01f);
    EXPECT_NEAR(end.z, start.z, 0.01f);
    // Tipped over by a quarter turn: its old top faces +x, and it stays that way.
    EXPECT_NEAR(glm::dot(hero.transform().up(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-3f);
    EXPECT_LT(glm::length(hero.getComponent<Rigidbody>()->velocity()), 0.05f);
}

}  // namespace
}  // namespace qb::test
