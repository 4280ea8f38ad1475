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

// Physics leaves a watched transform alone until told: every change here or above, however
// reached, must be told, and a removed watch or a former parent must tell nothing.
TEST(Transform, WatchesHearEveryChangeHereOrAboveUntilRemoved) {
    struct Recorder : TransformWatch {
        std::vector<TransformChange> heard;
        void transformChanged(TransformChange change) override { heard.push_back(change); }
    };
    using enum TransformChange;
    test::TestEngine engine;
    Transform& root = engine.createObject("root").transform();
    Transform& middle = engine.createObject("middle", &root).transform();
    Transform& leaf = engine.createObject("leaf", &middle).transform();
    Transform& sibling = engine.createObject("sibling", &root).transform();
    Transform& shelf = engine.createObject("shelf").transform();
    Recorder watch;
    leaf.addWatch(watch);

    sibling.setLocalPosition({1, 0, 0});  // beside it: nothing
    root.setLocalScale(glm::vec3(2.f));
    middle.setLocalRotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0)));
    leaf.setLocalPosition({0, 0, 1});
    middle.setParent(&shelf);  // a parent change, then the moves that keep the world pose
    EXPECT_EQ(watch.heard.front(), Pose);
    EXPECT_EQ(watch.heard.size(), 7u);
    EXPECT_EQ(watch.heard[3], Parent);

    watch.heard.clear();
    root.setLocalPosition({5, 0, 0});  // the old root: nothing
    shelf.setLocalPosition({0, 3, 0});
    EXPECT_EQ(watch.heard, std::vector<TransformChange>{Pose});

    leaf.removeWatch(watch);
    shelf.setLocalPosition({0, 4, 0});
    leaf.setParent(nullptr);
    EXPECT_EQ(watch.heard.size(), 1u);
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

// The world scale is what the world matrix does to each of the object's own axes, as the
// renderer draws it, so colliders (which take it) cover what is drawn.
TEST(Transform, TheWorldScaleIsTheStretchOfTheObjectsOwnAxes) {
    struct Case {
        const char* what;
        glm::vec3 parentScale;
        float childYaw;  // degrees about y
        glm::vec3 childScale, world;
    } cases[] = {
        {"unturned: the product", {2, 4, 0.5f}, 0.f, {1, 0.5f, 3}, {2, 2, 1.5f}},
        {"a quarter turn takes the crossed stretch",
         {6, 0.2f, 1.5f},
         90.f,
         {0.4f / 1.5f, 0.4f / 0.2f, 0.4f / 6.f},
         glm::vec3(0.4f)},
        {"a mirror stays a mirror", {-2, 1, 1}, 0.f, {1, 3, 1}, {-2, 3, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestEngine engine;
        Transform& parent = engine.createObject("parent").transform();
        Transform& child = engine.createObject("child", &parent).transform();
        parent.setLocalScale(k.parentScale);
        child.setLocalEulerAngles({0, k.childYaw, 0});
        child.setLocalScale(k.childScale);
        expectNear(child.lossyScale(), k.world);
        const glm::mat4 world = child.localToWorld();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(glm::length(glm::vec3(world[axis])), std::fabs(k.world[axis]), 1e-4f);
    }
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
