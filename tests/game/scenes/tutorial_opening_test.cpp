// The tutorial scene as built: the cut-scene's story comes before the lesson's first card.
#include <gtest/gtest.h>

#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/kitchen_meshes.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

class TutorialOpening : public MenuScene {};

TEST_F(TutorialOpening, TheStoryPlaysBeforeTheFirstCardAndATapSkipsIt) {
    open("Tutorial");
    EXPECT_TRUE(shown("Scene1"));
    EXPECT_FALSE(shown("Tutorial Manager")) << "the lesson waits for the story";
    engine.run(4.0);
    EXPECT_TRUE(shown("Scene2"));
    press("SkipArea");
    EXPECT_FALSE(shown("Scene2"));
    EXPECT_TRUE(shown("Tutorial Manager"));
    engine.run(1.0);
    EXPECT_EQ(engine.activeScene().findByName("CutScene_Canvas"), nullptr) << "cleared away";
}

TEST_F(TutorialOpening, WithoutATapTheLessonStartsWhenTheStoryEnds) {
    open("Tutorial");
    engine.run(7.0);
    EXPECT_FALSE(shown("Tutorial Manager"));
    engine.run(0.5);
    EXPECT_TRUE(shown("Tutorial Manager"));
}

// The story is told in 3D with the game's own hero, cake and kitchen: each shot's camera shows
// the cube, whose skeleton (drawn nowhere) moves it: asleep under the moon, then a hop.
TEST_F(TutorialOpening, TheStoryIsToldWithTheGamesOwnHeroInItsKitchen) {
    open("Tutorial");
    engine.step(2);
    for (const qb::Skeleton* skeleton : engine.findObjectsOfType<qb::Skeleton>()) {
        EXPECT_FALSE(skeleton->inInterface) << "no flat figure on the screen";
        EXPECT_EQ(skeleton->colour.a, 0.f) << "its bones are not drawn";
    }
    // The rig: its followers "body", "eyeL", "eyeR", each with the part's "Model".
    auto heroIn = [this](int shot) -> qb::Transform& {
        const std::string n = std::to_string(shot);
        qb::Transform* rig = object("Scene" + n).transform().find("Kitchen" + n + "/Quibbo");
        EXPECT_NE(rig, nullptr);
        return *rig;
    };
    qb::Camera* camera = qb::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->transform().isChildOf(object("Scene1").transform())) << "the shot's camera";
    const auto* model = heroIn(1).find("body/Model")->gameObject().getComponent<qb::MeshRenderer>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->mesh, kitchenMesh(KitchenMesh::Hero));
    const qb::Bounds seen = model->worldBounds();
    EXPECT_TRUE(camera->viewVolume(540.f / 1110.f).sees(seen.min, seen.max));
    EXPECT_LT(heroIn(1).find("eyeL")->localScale().y, 0.3f) << "asleep";
    const float breath = heroIn(1).find("body")->localScale().y;
    engine.run(1.0);
    EXPECT_LT(heroIn(1).find("body")->localScale().y, breath) << "breathing";

    engine.run(2.6);  // the second shot, 0.1 s in
    ASSERT_TRUE(shown("Scene2"));
    EXPECT_TRUE(qb::Camera::main()->transform().isChildOf(object("Scene2").transform()));
    EXPECT_NE(object("Scene2").transform().find("Kitchen2/Cake"), nullptr);
    engine.run(0.2);
    EXPECT_GT(heroIn(2).find("body")->localPosition().y, 0.3f) << "the hop";
    EXPECT_GT(heroIn(2).find("eyeL")->localScale().y, 1.2f) << "eyes wide";

    engine.run(4.0);
    ASSERT_TRUE(shown("Tutorial Manager"));
    EXPECT_EQ(qb::Camera::main()->gameObject().name(), "Main Camera");
    EXPECT_FALSE(qb::Camera::main()->transform().isChildOf(object("CutScene").transform()))
        << "the tutorial's own camera again";
}

}  // namespace
}  // namespace quibbo::test
