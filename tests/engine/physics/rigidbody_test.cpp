// Rigid bodies: resting, falling, forces, constraints, kinematic switch, transform moves.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "physics_scene.h"
#include "support/param_name.h"

namespace qb::test {
namespace {

using RigidbodyTest = PhysicsScene;

// Follows one body through rest, teleport and fall, with a log on each side of the trigger so that
// both see the same single entry. The floor spans y from -4.5 to -3.5, out of the hero's reach
// while it rests on the table.
TEST_F(RigidbodyTest, BoxOnTableRestsThenFallsPastTheEdgeIntoTriggerOnce) {
    table();
    GameObject& hero = body("Hero", {0.f, 0.5f, 0.f});
    hero.setTag("Player");
    GameObject& floor = box("Floor", {0.f, -4.f, 0.f}, {40.f, 1.f, 40.f}, true);
    auto& heroLog = hero.addComponent<ContactLog>();
    auto& floorLog = floor.addComponent<ContactLog>();

    engine.run(2.0);
    const glm::vec3 rest = hero.transform().position();
    EXPECT_NEAR(rest.x, 0.f, 1e-3f);
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    EXPECT_NEAR(rest.z, 0.f, 1e-3f);
    EXPECT_LT(glm::length(hero.getComponent<Rigidbody>()->velocity()), 0.05f);
    // Exactly one event in two seconds: a resting contact must not flicker between exit and enter.
    EXPECT_EQ(heroLog.changes(), std::vector<std::string>{"CollisionEnter Table/Untagged"});

    // The hero now spans x from 5.3 to 6.3 while the table ends at 5, so nothing is left beneath
    // it.
    hero.transform().setPosition({5.8f, 0.5f, 0.f});  // past the edge
    engine.run(3.0);
    // At a centre of -3 the hero's underside meets the floor's top. Going lower shows that the
    // trigger does not hold it up.
    EXPECT_LT(hero.transform().position().y, -3.f);
    EXPECT_EQ(floorLog.count("TriggerEnter"), 1);
    EXPECT_EQ(floorLog.events.front(), "TriggerEnter Hero/Player");
    // Leaving the table by a teleport still has to end the contact, and only once.
    EXPECT_EQ(heroLog.count("CollisionExit"), 1);
    EXPECT_EQ(heroLog.count("TriggerEnter"), 1);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float push;
    float expectedChange;  // of the upward speed over one step
};

// Runs one push per case; the cases differ in mode and mass, so a mode that wrongly uses or
// ignores the mass or the step length gives another number.
class ForceModeTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

// With a push of 100 and mass 4, Force gives 100 × 0.02 ÷ 4 = 0.5, Acceleration leaves out the
// mass and gives 2, Impulse leaves out the time and gives 25, and VelocityChange leaves out both
// and gives 100.
TEST_P(ForceModeTest, ChangesVelocityAsTheModeDefines) {
    const ForceCase c = GetParam();
    GameObject& o = body("Body", {0.f, 10.f, 0.f});
    auto& rb = *o.getComponent<Rigidbody>();
    rb.mass = c.mass;
    rb.useGravity = false;
    // With gravity off the body is still at rest after this step, so the speed read later is the
    // change itself.
    engine.step();
    rb.addForce({0.f, c.push, 0.f}, c.mode);
    engine.step();
    EXPECT_NEAR(rb.velocity().y, c.expectedChange, 1e-4f);
    engine.step();  // a force lasts one step; nothing is left over
    EXPECT_NEAR(rb.velocity().y, c.expectedChange, 1e-4f);
}

// The mode's integer value indexes the table, so its order must match ForceMode and a new mode
// needs an entry here. The mass is part of the name because two cases use Force, and gtest needs
// unique names.
const auto kForceName = [](const ::testing::TestParamInfo<ForceCase>& tested) {
    constexpr const char* kModes[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
    return test::paramName(kModes[static_cast<int>(tested.param.mode)], "Mass", tested.param.mass);
};

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1.f, 100.f,
                                                     2.f},  // 100 × 0.02 ÷ 1
                                           ForceCase{ForceMode::Force, 4.f, 100.f, 0.5f},
                                           ForceCase{ForceMode::Acceleration, 4.f, 100.f, 2.f},
                                           ForceCase{ForceMode::Impulse, 4.f, 100.f, 25.f},
                                           ForceCase{ForceMode::VelocityChange, 4.f, 100.f, 100.f}),
                         kForceName);

TEST_F(RigidbodyTest, DefaultForceAddsToGravityForOneStep) {
    GameObject& o = body("Body", {0.f, 10.f, 0.f});
    auto& rb = *o.getComponent<Rigidbody>();
    engine.step();
    // Gravity has already given the body some speed; subtracting it leaves what one step adds: 2 -
    // 0.1962 = 1.8038 with the default mass of 1.
    const float before = rb.velocity().y;
    rb.addForce({0.f, 100.f, 0.f});
    engine.step();
    EXPECT_NEAR(rb.velocity().y - before, 2.f - 9.81f * kStep, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenAxesAndKinematicBodiesIgnorePushes) {
    GameObject& frozen = body("Frozen", {0.f, 10.f, 0.f});
    auto& f = *frozen.getComponent<Rigidbody>();
    // Only Y and the rotation are frozen, so the sideways part of the same push must still get
    // through.
    f.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    GameObject& still = body("Still", {0.f, 10.f, 5.f}, glm::vec3(1.f), true);
    auto& k = *still.getComponent<Rigidbody>();
    engine.step();
    f.addForce({10.f, 100.f, 0.f}, ForceMode::VelocityChange);
    f.setAngularVelocity({3.f, 3.f, 3.f});
    k.addForce({0.f, 100.f, 0.f}, ForceMode::VelocityChange);
    engine.run(0.5);
    EXPECT_NEAR(frozen.transform().position().y, 10.f, 1e-4f);
    EXPECT_NEAR(frozen.transform().position().x, 5.f, 1e-3f);  // 10 m/s for 0.5 s
    EXPECT_NEAR(glm::length(f.angularVelocity()), 0.f, 1e-6f);
    // Compared exactly: a kinematic body may not drift at all, neither from the push nor from
    // gravity.
    EXPECT_EQ(still.transform().position(), glm::vec3(0.f, 10.f, 5.f));
}

TEST_F(RigidbodyTest, KinematicSwitchStopsAndRestartsTheSimulation) {
    GameObject& o = body("Body", {0.f, 10.f, 0.f});
    auto& rb = *o.getComponent<Rigidbody>();
    engine.run(0.2);
    rb.isKinematic = true;
    // One step lets the switch take hold before the position is noted.
    engine.step();
    const glm::vec3 held = o.transform().position();
    engine.run(0.5);
    EXPECT_EQ(o.transform().position(), held);
    rb.isKinematic = false;
    engine.run(0.2);
    // A fall of 0.2 s from rest covers about 0.2 m, so 0.1 is passed even if the earlier speed is
    // not taken up again.
    EXPECT_LT(o.transform().position().y, held.y - 0.1f);
}

TEST_F(RigidbodyTest, MovedTransformTeleportsADynamicBodyThatKeepsItsVelocity) {
    GameObject& o = body("Body", {0.f, 10.f, 0.f});
    auto& rb = *o.getComponent<Rigidbody>();
    rb.useGravity = false;
    rb.setVelocity({1.f, 0.f, 0.f});
    engine.run(0.5);
    o.transform().setPosition({20.f, 3.f, 0.f});
    engine.step();
    // The new position is taken as it stands, then one step at 1 m/s adds 0.02. Were the jump of
    // 19.5 read as motion, the speed would be 975 m/s.
    EXPECT_NEAR(o.transform().position().x, 20.f + kStep, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 3.f, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    table();
    GameObject& pusher = body("Pusher", {-2.f, 0.5f, 0.f}, glm::vec3(1.f), true);
    GameObject& crate = body("Crate", {0.f, 0.5f, 0.f});
    engine.run(0.5);
    // The pusher goes from -2 to -2 + 100 × 0.03 = 1. Its front starts 1 unit from the crate, so
    // they meet after about 34 steps.
    for (int i = 0; i < 100; ++i) {
        pusher.transform().translate({0.03f, 0.f, 0.f});  // 1.5 m/s
        engine.step();
    }
    const float pusherFront = pusher.transform().position().x + 0.5f;
    EXPECT_NEAR(pusher.transform().position().x, 1.f, 1e-4f);
    // The crate may slide ahead of the pusher, but its back face may sink in by no more than 0.05.
    EXPECT_GT(crate.transform().position().x - 0.5f, pusherFront - 0.05f);
}

TEST_F(RigidbodyTest, AddingAndRemovingTheRigidbodyMakesAColliderMoveAndStop) {
    GameObject& o = box("Crate", {0.f, 10.f, 0.f});
    engine.step(5);
    // Without a Rigidbody the collider is static, so its height stays exactly 10.
    EXPECT_EQ(o.transform().position().y, 10.f);
    auto& rb = o.addComponent<Rigidbody>();
    engine.run(0.5);
    const float fallen = o.transform().position().y;
    // Half a second of free fall is about 1.2 m.
    EXPECT_LT(fallen, 9.f);
    // Destroys the component, not the object: the collider stays and turns static again.
    engine.destroy(rb);
    engine.step();
    const float held = o.transform().position().y;
    engine.run(0.5);
    EXPECT_EQ(o.transform().position().y, held);
}

TEST_F(RigidbodyTest, ChildColliderRidesAlongAndNeverTouchesItsOwnBody) {
    table();
    GameObject& hero = body("Hero", {0.f, 3.f, 0.f});
    GameObject& aura = engine.createObject("Aura", &hero.transform());
    auto& sensor = aura.addComponent<SphereCollider>();
    // Wider than the hero's half edge of 0.5, so the sensor reaches 0.2 into the table once the
    // hero rests.
    sensor.radius = 0.7f;
    sensor.isTrigger = true;
    auto& log = aura.addComponent<ContactLog>();
    engine.run(2.0);
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(aura.transform().position(), hero.transform().position());
    // The sensor overlaps the hero's own box all the time, yet Hero must not appear here, as both
    // colliders belong to one body.
    EXPECT_EQ(log.changes(), std::vector<std::string>{"TriggerEnter Table/Untagged"});
    EXPECT_EQ(sensor.attachedRigidbody(), hero.getComponent<Rigidbody>());
}

TEST_F(RigidbodyTest, NothingStepsWhileTimeIsStopped) {
    GameObject& o = body("Body", {0.f, 10.f, 0.f});
    engine.time().timeScale = 0.f;
    engine.run(1.0);
    // An exact comparison, which even one step of gravity would break.
    EXPECT_EQ(o.transform().position(), glm::vec3(0.f, 10.f, 0.f));
    engine.time().timeScale = 1.f;
    engine.run(0.1);
    EXPECT_LT(o.transform().position().y, 10.f);
}

TEST_F(RigidbodyTest, TemplateCopiesSimulateOnTheirOwn) {
    GameObject& original = body("Crate", {0.f, 10.f, 0.f});
    auto& rb = *original.getComponent<Rigidbody>();
    rb.mass = 3.f;
    rb.useGravity = false;
    rb.setVelocity({0.f, 1.f, 0.f});
    // Moves the original up to 10.02 before it is copied; 1 s more at 1 m/s gives the 11.02 below.
    engine.step();
    // The quaternion is given w first, so this is no rotation. At x = 5 the copy is clear of the
    // original.
    GameObject& copy = engine.instantiate(original, {5.f, 10.f, 0.f}, glm::quat(1, 0, 0, 0));
    auto& copied = *copy.getComponent<Rigidbody>();
    EXPECT_EQ(copied.mass, 3.f);
    EXPECT_FALSE(copied.useGravity);
    // The opposite velocity shows that the two bodies share no state after the copy.
    copied.setVelocity({0.f, -1.f, 0.f});
    engine.run(1.0);
    EXPECT_NEAR(original.transform().position().y, 11.02f, 1e-3f);
    EXPECT_NEAR(copy.transform().position().y, 9.f, 1e-3f);
    EXPECT_NEAR(copy.transform().position().x, 5.f, 1e-5f);
}

}  // namespace
}  // namespace qb::test
