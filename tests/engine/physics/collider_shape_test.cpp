// Collider shapes: sizes, centres and scale as the world sees them, and sizing from a mesh.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "physics_scene.h"

namespace qb::test {
namespace {

// One collider set-up and the height at which its body should come to rest. The shape is a
// function because the cases add different component types and change different fields.
struct RestCase {
    const char* name;
    std::function<void(GameObject&)> shape;  // adds the collider
    glm::vec3 scale;
    float restingHeight;  // of the object's origin on a table whose top is at 0
};

class RestingShapeTest : public PhysicsScene, public ::testing::WithParamInterface<RestCase> {};

// Drops the body from 3 above the table and gives it two seconds to settle, so the final height
// shows the size the simulation really uses.
TEST_P(RestingShapeTest, RestsAtTheHeightItsShapeGives) {
    table();
    GameObject& o = engine.createObject("Body");
    o.transform().setPosition({0.f, 3.f, 0.f});
    o.transform().setLocalScale(GetParam().scale);
    GetParam().shape(o);
    // Without this the upright capsule could tip over and come to rest at 0.5 instead of 1.
    o.addComponent<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;
    engine.run(2.0);
    EXPECT_NEAR(o.transform().position().y, GetParam().restingHeight, 0.02f);
}

// The expected height is the distance from the origin down to the lowest point of the shape.
// ScaledBox, for example, has a default height of 1 scaled by 3, so half of it is 1.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RestingShapeTest,
    ::testing::Values(
        RestCase{"Box",
                 [](GameObject& o) {
                     o.addComponent<BoxCollider>().size = {1, 2, 1};
                 },
                 glm::vec3(1.f), 1.f},
        RestCase{"ScaledBox", [](GameObject& o) { o.addComponent<BoxCollider>(); },
                 glm::vec3(1.f, 3.f, 1.f), 1.5f},
        RestCase{"RaisedCentre",
                 [](GameObject& o) {
                     // Scale applies to the centre too: the offset becomes 0.5 × 2 = 1 and half
                     // the height is also 1, so the underside lies level with the origin and the
                     // expected height is 0.
                     o.addComponent<BoxCollider>().center = {0.f, 0.5f, 0.f};
                 },
                 glm::vec3(2.f), 0.f},
        RestCase{"Sphere", [](GameObject& o) { o.addComponent<SphereCollider>().radius = 0.3f; },
                 glm::vec3(1.f), 0.3f},
        RestCase{"Capsule", [](GameObject& o) { o.addComponent<CapsuleCollider>(); },
                 glm::vec3(1.f), 1.f},
        RestCase{"LyingCapsule",
                 [](GameObject& o) {
                     // Lying along x, the capsule touches the table with its side, so its radius
                     // of 0.5 counts and not half its length, which is 1 in the case above.
                     o.addComponent<CapsuleCollider>().direction = CapsuleCollider::Direction::X;
                 },
                 glm::vec3(1.f), 0.5f}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ColliderFitTest, BoxSizesItselfFromTheMeshOfItsObject) {
    TestEngine engine;
    engine.addSystem(std::make_unique<PhysicsWorld>());
    GameObject& o = engine.createObject("Stool");
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough for the bounds: y runs from 0 to 1.5, which gives a height
    // of 1.5 and a centre at 0.75. The mesh is deliberately not centred on its origin, so a fit
    // that left the centre alone would fail.
    for (glm::vec3 p : {glm::vec3(-0.5f, 0.f, -0.25f), glm::vec3(0.5f, 1.5f, 0.25f)})
        mesh->vertices.push_back({p});
    o.addComponent<MeshRenderer>().mesh = mesh;
    auto& box = o.addComponent<BoxCollider>();
    ASSERT_TRUE(box.fitToMesh());
    EXPECT_EQ(box.size, glm::vec3(1.f, 1.5f, 0.5f));
    EXPECT_EQ(box.center, glm::vec3(0.f, 0.75f, 0.f));

    LogCapture log;
    auto& bare = engine.createObject("Bare").addComponent<SphereCollider>();
    // A failed fit reports false, logs the reason and leaves the radius at its default.
    EXPECT_FALSE(bare.fitToMesh());
    EXPECT_EQ(bare.radius, 0.5f);
    EXPECT_TRUE(log.contains("Collider on 'Bare' cannot fit a mesh: it has none"));
}

TEST(ColliderWithoutWorldTest, SaysSoOnceAndStaysOutOfTheWay) {
    TestEngine engine;
    LogCapture log;
    GameObject& o = engine.createObject("Lonely");
    o.addComponent<BoxCollider>();
    o.addComponent<Rigidbody>();
    // Two steps, so a message repeated every frame would be counted twice.
    engine.step(2);
    EXPECT_EQ(log.count("Collider on 'Lonely' has no PhysicsWorld to join"), 1);
    EXPECT_EQ(log.count("Rigidbody on 'Lonely' has no PhysicsWorld to join"), 1);
    // The body has not fallen either: without a world nothing moves it.
    EXPECT_EQ(o.transform().position(), glm::vec3(0.f));
}

}  // namespace
}  // namespace qb::test
