// Ray casts: the nearest collider along a ray, distance limits, triggers, rays from inside.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "physics_scene.h"

namespace qb::test {
namespace {

// Casts rays straight up through a small stack of boxes over the origin and checks which collider,
// point, normal and distance come back. The fixture sets up the same two boxes before each test,
// and the tests cast through one helper, apart from a single direct call with a zero direction.
// Several tests change objects and query again with no step between, so a query has to take in
// pending changes itself instead of relying on the last step.
class RaycastTest : public PhysicsScene {
  protected:
    // Above the origin: a trigger at height 3 and a solid shelf at height 6 (1 thick each).
    void SetUp() override {
        box("Mist", {0.f, 3.f, 0.f}, {2.f, 1.f, 2.f}, true);
        box("Shelf", {0.f, 6.f, 0.f}, {2.f, 1.f, 2.f});
    }
    std::optional<RaycastHit> up(glm::vec3 from, float maxDistance = PhysicsWorld::kUnlimited,
                                 QueryTriggers triggers = QueryTriggers::Hit) {
        // The direction has length 2 on purpose: distances must still come back in world units, so
        // a hit 2.5 away may not be reported as 1.25.
        return world.raycast(from, {0.f, 2.f, 0.f}, maxDistance, triggers);
    }
};

TEST_F(RaycastTest, HitsTheNearestColliderWithPointNormalAndDistance) {
    const auto hit = up({0.f, 0.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Mist");
    // Mist is centred at 3 and 1 thick, so its underside is at 2.5.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->point, glm::vec3(0.f, 2.5f, 0.f)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(0.f, -1.f, 0.f)), 0.f, 1e-4f);
}

TEST_F(RaycastTest, MissesWithNothingAheadOrBeyondTheMaximumDistance) {
    EXPECT_FALSE(up({5.f, 0.f, 0.f}));
    EXPECT_FALSE(up({0.f, 7.f, 0.f}));
    // Just short of Mist's underside at 2.5, so the limit has to cut the ray off.
    EXPECT_FALSE(up({0.f, 0.f, 0.f}, 2.4f));
    // A zero direction cannot be normalised; it counts as a miss.
    EXPECT_FALSE(world.raycast({0.f, 0.f, 0.f}, glm::vec3(0.f)));
}

TEST_F(RaycastTest, TriggersMayBeSkippedAndARayFromInsideMissesItsStart) {
    const auto solid = up({0.f, 0.f, 0.f}, PhysicsWorld::kUnlimited, QueryTriggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->name(), "Shelf");
    const auto fromInside = up({0.f, 3.f, 0.f});
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->collider->name(), "Shelf");
    // The ray starts at Mist's centre, which is passed over; Shelf's underside is at 5.5, and 5.5
    // - 3 = 2.5.
    EXPECT_NEAR(fromInside->distance, 2.5f, 1e-4f);
}

TEST_F(RaycastTest, SeesObjectsMovedAddedAndRemovedSinceTheLastStep) {
    // Brings Mist and Shelf into the world first, so that what follows is a change since a step.
    engine.step();
    GameObject& lid = box("Lid", {0.f, 1.f, 0.f}, {2.f, 0.2f, 2.f});
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Lid");
    lid.transform().setPosition({0.f, 10.f, 0.f});
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Mist");
    engine.find("Mist")->setActive(false);
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Shelf");
    engine.destroy(*engine.find("Shelf"));
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Lid");
}

// Queries between steps pass over the moving bodies that did not change: one that did must
// still be seen where it is now, each time.
TEST_F(RaycastTest, SeesAKinematicBodyMovedBetweenQueries) {
    GameObject& slider = body("Slider", {5.f, 1.f, 0.f}, {2.f, 0.2f, 2.f}, true);
    engine.step();
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Mist");
    slider.transform().setPosition({0.f, 1.f, 0.f});
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Slider");
    // Asked twice: the first query after the move must not leave the body back at its old place
    // for the second.
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Slider");
    slider.transform().setPosition({5.f, 1.f, 0.f});
    EXPECT_EQ(up({0.f, 0.f, 0.f})->collider->name(), "Mist");
    EXPECT_EQ(up({5.f, 0.f, 0.f})->collider->name(), "Slider");
    engine.step();
    EXPECT_EQ(up({5.f, 0.f, 0.f})->collider->name(), "Slider");
}

TEST_F(RaycastTest, UnlimitedRaysReachFarObjectsPrecisely) {
    box("Far", {0.f, 5000.f, 0.f}, {2.f, 1.f, 2.f});
    const auto hit = up({0.f, 7.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Far");
    // The underside of Far is at 4999.5, and 4999.5 - 7 = 4992.5. Floats near 5000 are about
    // 0.0005 apart, hence the wider tolerance.
    EXPECT_NEAR(hit->distance, 4992.5f, 1e-2f);
}

}  // namespace
}  // namespace qb::test
