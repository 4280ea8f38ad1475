// The hero's wobble: a squash along the world's up at mid-roll, none at rest.
#include "game/level/hero_squash.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

TEST(HeroSquash, SquashesAlongTheWorldsUpAtMidRollAndRestsAfter) {
    qb::test::TestEngine engine;
    engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
    qb::GameObject& hero = engine.createObject("Quibbo");
    qb::GameObject& body = engine.createObject("Body", &hero.transform());
    body.addComponent<qb::MeshRenderer>().mesh =
        std::make_shared<const qb::Mesh>(qb::boxMesh(glm::vec3(1.f)));
    HeroSquash& squash = body.addComponent<HeroSquash>();
    hero.addComponent<Quibbo>();
    engine.step();

    // Two rolls towards -x (about z): the first starts with the own y up, the second, with
    // the hero on its side, with the own x up.
    for (const int upAxis : {1, 0}) {
        engine.input().keyDown(qb::Key::Up);
        engine.step();
        engine.input().keyUp(qb::Key::Up);
        engine.step(6);  // a roll takes 0.225 s: about the middle
        const glm::vec3 scale = body.transform().localScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == upAxis)
                EXPECT_LT(scale[axis], 1.f - squash.squash * 0.8f) << "axis " << axis;
            else
                EXPECT_GT(scale[axis], 1.f) << "axis " << axis;
        }
        engine.step(20);
        EXPECT_EQ(body.transform().localScale(), glm::vec3(1.f));
    }
}

}  // namespace
}  // namespace quibbo
