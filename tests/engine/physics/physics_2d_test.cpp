// 2D bodies: gravity scale, body types, and resting on box and edge colliders.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/test_engine.h"

namespace qb::test {
namespace {

class Physics2DTest : public ::testing::Test {
  protected:
    // Creates a round body of radius 0.25. It sits at z = 2 rather than 0 so that a test can
    // notice if the 2D simulation overwrites the depth.
    GameObject& ball(std::string name, glm::vec2 at, RigidbodyType2D type) {
        GameObject& o = engine.createObject(std::move(name));
        o.transform().setPosition({at.x, at.y, 2.f});
        o.addComponent<CircleCollider2D>().radius = 0.25f;
        o.addComponent<Rigidbody2D>().bodyType = type;
        return o;
    }
    glm::vec2 at(const GameObject& o) const { return glm::vec2(o.transform().position()); }

    // Must stay above world, whose initializer uses it: members are built in the order they are
    // declared. At 0.02 s a step, run(1.0) is about 50 steps.
    TestEngine engine{0.02f};
    PhysicsWorld2D& world = engine.addSystem(std::make_unique<PhysicsWorld2D>());
};

TEST_F(Physics2DTest, BodiesWithGravityScaleZeroFloatAndFallOnceItIsRestored) {
    GameObject& b = ball("Ball", {0.f, 5.f}, RigidbodyType2D::Dynamic);
    auto& rb = *b.getComponent<Rigidbody2D>();
    rb.gravityScale = 0.f;
    engine.run(1.0);
    // Compared exactly: with no gravity and no velocity, not even a rounding error should creep
    // in.
    EXPECT_EQ(at(b), glm::vec2(0.f, 5.f));
    rb.setVelocity({1.f, 0.f});  // a kick while floating carries on unchanged
    engine.run(1.0);
    EXPECT_NEAR(at(b).x, 1.f, 1e-4f);
    EXPECT_EQ(at(b).y, 5.f);
    rb.gravityScale = 1.f;
    engine.run(1.0);
    // One second of free fall covers about 4.9 units at 9.8 a second squared, which takes the ball
    // from 5 to near 0 and its speed to about 9.8.
    EXPECT_LT(at(b).y, 1.f);
    EXPECT_LT(rb.velocity().y, -9.f);
    EXPECT_EQ(b.transform().position().z, 2.f);
}

TEST_F(Physics2DTest, StaticBodiesStayAndKinematicOnesFollowTheirVelocity) {
    GameObject& pin = ball("Pin", {0.f, 0.f}, RigidbodyType2D::Static);
    GameObject& glider = ball("Glider", {3.f, 0.f}, RigidbodyType2D::Kinematic);
    auto& g = *glider.getComponent<Rigidbody2D>();
    g.setVelocity({0.f, 2.f});
    // The rate is in degrees a second, so one second turns the x axis to point along y.
    g.setAngularVelocity(90.f);
    engine.run(1.0);
    EXPECT_EQ(at(pin), glm::vec2(0.f, 0.f));
    EXPECT_NEAR(at(glider).y, 2.f, 1e-4f);
    EXPECT_NEAR(at(glider).x, 3.f, 1e-6f);
    const glm::vec3 right = glider.transform().right();
    EXPECT_NEAR(right.y, 1.f, 1e-3f);  // a quarter turn counter-clockwise
    // The type may change while the body is live. Even if it keeps its upward speed of 2, half a
    // second gives 2 + 1 − 1.2, about 1.8, which is below where it started.
    g.bodyType = RigidbodyType2D::Dynamic;
    engine.run(0.5);
    EXPECT_LT(at(glider).y, 2.f);
}

TEST_F(Physics2DTest, BallsRestOnABoxAndInACupOfEdges) {
    GameObject& ground = engine.createObject("Ground");
    // Half the box's height of 1 brings its top to y = 0, so a ball on it rests at its radius,
    // 0.25.
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<BoxCollider2D>().size = {4.f, 1.f};
    GameObject& cup = engine.createObject("Cup");
    cup.transform().setPosition({10.f, 0.f, 0.f});
    // A V with its tip at the origin of the cup. The tip is listed twice, which makes an edge of
    // no length that the collider has to cope with.
    cup.addComponent<EdgeCollider2D>().points = {{-1.f, 2.f}, {0.f, 0.f}, {0.f, 0.f}, {1.f, 2.f}};
    GameObject& onBox = ball("OnBox", {0.f, 2.f}, RigidbodyType2D::Dynamic);
    // Starts half a unit off the middle, so it has to slide down one side to end at x = 10.
    GameObject& inCup = ball("InCup", {10.5f, 3.f}, RigidbodyType2D::Dynamic);
    engine.run(4.0);
    EXPECT_NEAR(at(onBox).y, 0.25f, 0.02f);
    EXPECT_NEAR(at(inCup).x, 10.f, 0.05f);
    EXPECT_LT(at(inCup).y, 0.7f);
    // The sides rise 2 for each 1 across, so a ball touching both has its centre at 0.25 × √5,
    // about 0.56 above the tip.
    EXPECT_GT(at(inCup).y, 0.4f);  // the V holds it up
}

TEST_F(Physics2DTest, SceneChangeResetsGravity) {
    engine.registerScene("Next", [](Scene&) {});
    // The world is a system of the engine and is still there after the scene change, so changed
    // gravity would carry over into the next scene unless it were reset.
    world.setGravity({0.f, -1.f});
    engine.loadScene("Next");
    engine.step();
    EXPECT_EQ(world.gravity(), PhysicsWorld2D::defaultGravity());
}

}  // namespace
}  // namespace qb::test
