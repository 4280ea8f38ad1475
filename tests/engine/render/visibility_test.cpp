// Became-invisible: once when a seen object leaves the last camera's view, headless.
#include "engine/render/visibility_system.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/test_engine.h"

namespace qb {
namespace {

struct InvisibleCounter : Behaviour<InvisibleCounter> {
    int calls = 0;
    bool destroyOnLeaving = false;
    void onBecameInvisible() override {
        ++calls;
        if (destroyOnLeaving) engine().destroy(gameObject());
    }
};

class Visibility : public ::testing::Test {
  protected:
    Visibility() {
        engine.addSystem(std::make_unique<VisibilitySystem>());
        engine.registerScene("View", [](Scene&) {});
        engine.loadFirstScene("View");
        // Two cameras at the origin, looking along +z and along -z.
        for (float yaw : {0.f, 180.f}) {
            GameObject& camera = engine.createObject(yaw == 0.f ? "Front" : "Back");
            camera.transform().setEulerAngles({0.f, yaw, 0.f});
            camera.addComponent<Camera>();
        }
    }
    InvisibleCounter& box(std::string name, glm::vec3 at) {
        GameObject& o = engine.createObject(std::move(name));
        o.transform().setPosition(at);
        o.addComponent<MeshRenderer>().mesh = std::make_shared<const Mesh>(boxMesh(glm::vec3(1.f)));
        return o.addComponent<InvisibleCounter>();
    }
    void moveTo(std::string_view name, glm::vec3 at) {
        engine.find(name)->transform().setPosition(at);
        engine.step();
    }

    test::TestEngine engine;
};

TEST_F(Visibility, FiresOnceWhenTheLastCameraLosesIt) {
    InvisibleCounter& counter = box("Box", {0.f, 0.f, 10.f});
    engine.step();
    moveTo("Box", {0.f, 0.f, -10.f});  // from the front camera's view into the back one's
    EXPECT_EQ(counter.calls, 0);
    moveTo("Box", {0.f, 50.f, 0.f});  // above both
    EXPECT_EQ(counter.calls, 1);
    engine.step(10);
    EXPECT_EQ(counter.calls, 1);  // not every frame
    moveTo("Box", {0.f, 0.f, 10.f});
    moveTo("Box", {0.f, 0.f, 500.f});  // beyond the far plane
    EXPECT_EQ(counter.calls, 2);
}

// A renderer's world box is kept while its transform stands still: a change above it, by a
// move or a new parent, must still count at the next frame.
TEST_F(Visibility, AMoveOrANewParentAboveTheRendererCounts) {
    GameObject& holder = engine.createObject("Holder");
    InvisibleCounter& counter = box("Box", {0.f, 0.f, 10.f});
    counter.transform().setParent(&holder.transform());
    engine.step(3);
    holder.transform().setPosition({0.f, 50.f, 0.f});
    engine.step();
    EXPECT_EQ(counter.calls, 1);
    holder.transform().setPosition({0.f, 0.f, 0.f});
    engine.step();
    GameObject& shelf = engine.createObject("Shelf");
    shelf.transform().setPosition({0.f, 50.f, 0.f});
    counter.transform().setParent(&shelf.transform(), false);
    engine.step();
    EXPECT_EQ(counter.calls, 2);
}

// A placed box's world bounds are the box around its eight placed corners, and a camera sees a
// box that pokes into its view by a corner only.
TEST(Bounds, PlacedBoxesAreBoundedByTheirCornersAndSeenByOne) {
    const Bounds local{{-1.f, -2.f, -3.f}, {4.f, 5.f, 6.f}};
    const glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(1.f, 2.f, 3.f)) *
                        glm::mat4_cast(glm::angleAxis(0.5f, glm::normalize(glm::vec3(1, 2, 3)))) *
                        glm::scale(glm::mat4(1.f), glm::vec3(2.f, 1.f, 3.f));
    Bounds corners{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (int c = 0; c < 8; ++c)
        corners.encapsulate(glm::vec3(m * glm::vec4((c & 1) ? local.max.x : local.min.x,
                                                    (c & 2) ? local.max.y : local.min.y,
                                                    (c & 4) ? local.max.z : local.min.z, 1.f)));
    const Bounds world = local.transformed(m);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(world.min[axis], corners.min[axis], 1e-4f);
        EXPECT_NEAR(world.max[axis], corners.max[axis], 1e-4f);
    }

    test::TestEngine engine;
    Camera& camera = engine.createObject("Camera").addComponent<Camera>();
    const ViewVolume view = camera.viewVolume(1.f);
    EXPECT_TRUE(view.sees({0.f, 0.f, 10.f}, {1.f, 1.f, 11.f}));
    EXPECT_FALSE(view.sees({0.f, 0.f, -11.f}, {1.f, 1.f, -10.f}));  // behind
    // A box beside the view, then the same box reaching into it from the side.
    EXPECT_FALSE(view.sees({30.f, 0.f, 10.f}, {40.f, 1.f, 11.f}));
    EXPECT_TRUE(view.sees({5.f, 0.f, 10.f}, {40.f, 1.f, 11.f}));
}

TEST_F(Visibility, NeverSeenNeverFiresAndNoCameraSeesNothing) {
    InvisibleCounter& hidden = box("Hidden", {0.f, 80.f, 0.f});
    InvisibleCounter& seen = box("Seen", {0.f, 0.f, 10.f});
    engine.step(3);
    EXPECT_EQ(hidden.calls, 0);
    for (const char* camera : {"Front", "Back"}) engine.find(camera)->setActive(false);
    engine.step();
    EXPECT_EQ(seen.calls, 1);
}

TEST_F(Visibility, ALeavingObjectMayDestroyItselfAndOthersStillHearOfIt) {
    InvisibleCounter& first = box("First", {0.f, 0.f, 10.f});
    InvisibleCounter& second = box("Second", {1.f, 0.f, 10.f});
    first.destroyOnLeaving = second.destroyOnLeaving = true;
    engine.step();
    engine.find("First")->transform().setPosition({0.f, 60.f, 0.f});
    engine.find("Second")->transform().setPosition({0.f, 70.f, 0.f});
    engine.step(2);
    EXPECT_EQ(engine.find("First"), nullptr);
    EXPECT_EQ(engine.find("Second"), nullptr);
}

// Objects where nothing hears the hook are not followed: a listener added later counts the
// object as seen from its first frame on, never from frames before it came.
TEST_F(Visibility, AListenerCountsFromItsFirstFrame) {
    GameObject& early = engine.createObject("Early");
    GameObject& late = engine.createObject("Late");
    for (GameObject* o : {&early, &late}) {
        o->transform().setPosition({0.f, 0.f, 10.f});
        o->addComponent<MeshRenderer>().mesh =
            std::make_shared<const Mesh>(boxMesh(glm::vec3(1.f)));
    }
    engine.step(2);
    moveTo("Late", {0.f, 80.f, 0.f});  // seen, but by nobody who listens, then gone
    InvisibleCounter& lateCounter = late.addComponent<InvisibleCounter>();
    InvisibleCounter& earlyCounter = early.addComponent<InvisibleCounter>();
    engine.step();
    moveTo("Early", {0.f, 80.f, 0.f});
    moveTo("Late", {0.f, 0.f, 10.f});
    EXPECT_EQ(earlyCounter.calls, 1);
    EXPECT_EQ(lateCounter.calls, 0);
    moveTo("Late", {0.f, 80.f, 0.f});
    EXPECT_EQ(lateCounter.calls, 1);
}

// The hook follows the screen's shape: a box beside the view of a tall screen is in the view
// of a wide one.
TEST_F(Visibility, TheAspectDecidesTheSides) {
    auto& system = *engine.findSystem<VisibilitySystem>();
    system.setAspect(2.f);
    InvisibleCounter& counter = box("Side", {12.f, 0.f, 10.f});
    engine.find("Back")->setActive(false);
    engine.step();
    system.setAspect(VisibilitySystem::kDefaultAspect);
    engine.step();
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace qb
