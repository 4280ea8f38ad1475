#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/test_engine.h"

namespace qb {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST(Transform, QuarterTurnAboutTheBottomEdgeTipsTheCubeOneUnit) {
    test::TestEngine engine;
    Transform& cube = engine.createObject("cube").transform();
    cube.setPosition({0, 0.5f, 0});
    // +90° about (0, 0, −1) tips the cube over its +x bottom edge.
    cube.rotateAround({0.5f, 0, 0}, {0, 0, -1}, 90.f);
    expectNear(cube.position(), {1, 0.5f, 0});
    cube.rotateAround({0, 0, -0.5f}, {-1, 0, 0}, 90.f);
    expectNear(cube.position(), {1, 0.5f, -1});
}

// World poses are kept between reads: every change above a transform must reach it, however
// deep, whichever was read last, and also after it leaves its parent.
TEST(Transform, KeptWorldPosesFollowEveryChangeAboveThem) {
    test::TestEngine engine;
    Transform& root = engine.createObject("root").transform();
    Transform& middle = engine.createObject("middle", &root).transform();
    Transform& leaf = engine.createObject("leaf", &middle).transform();
    middle.setLocalPosition({0, 1, 0});
    leaf.setLocalPosition({0, 0, 1});
    expectNear(leaf.position(), {0, 1, 1});
    root.setLocalPosition({5, 0, 0});  // read nothing in between: two changes in a row
    root.setLocalScale(glm::vec3(2.f));
    expectNear(leaf.position(), {5, 2, 2});
    expectNear(leaf.lossyScale(), glm::vec3(2.f));
    root.setEulerAngles({0, 90, 0});
    expectNear(middle.position(), {5, 2, 0});
    expectNear(leaf.position(), {7, 2, 0});  // +z (2 long) turned a quarter about y is +x
    leaf.setParent(nullptr);
    root.setLocalPosition({0, 0, 0});
    expectNear(leaf.position(), {7, 2, 0});
    leaf.setParent(&middle, false);
    expectNear(leaf.position(),
               glm::vec3(middle.localToWorld() * glm::vec4(leaf.localPosition(), 1.f)));
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    for (const glm::vec3 e : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 60), glm::vec3(0, 0, 270)}) {
        expectNear(eulerFromQuat(quatFromEuler(e)), e);
    }
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndChildrenFollowTheParent) {
    test::TestEngine engine;
    Transform& parent = engine.createObject("parent").transform();
    Transform& child = engine.createObject("child").transform();
    parent.setPosition({1, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    child.setPosition({1, 0, 1});
    child.setParent(&parent);
    expectNear(child.position(), {1, 0, 1});
    parent.setPosition({2, 0, 0});
    expectNear(child.position(), {2, 0, 1});
    EXPECT_EQ(parent.find("child"), &child);
    EXPECT_EQ(child.siblingIndex(), 0);

    child.setParent(&child);  // refused: nothing changes
    EXPECT_EQ(child.parent(), &parent);
}

TEST(Transform, ReparentingUnderAScaledParentKeepsTheWorldScale) {
    test::TestEngine engine;
    Transform& parent = engine.createObject("parent").transform();
    Transform& child = engine.createObject("child").transform();
    parent.setLocalScale({2, 4, 0.5f});
    child.setLocalScale({1, 2, 1});
    child.setParent(&parent);
    expectNear(child.lossyScale(), {1, 2, 1});
    expectNear(child.localScale(), {0.5f, 0.5f, 2});
    child.setParent(nullptr);
    expectNear(child.localScale(), {1, 2, 1});
}

TEST(Transform, DeactivatedParentHidesChildrenFromTheWalkAndFinds) {
    test::TestEngine engine;
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent.transform());
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("child"), nullptr);
    child.transform().setParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace
}  // namespace qb
