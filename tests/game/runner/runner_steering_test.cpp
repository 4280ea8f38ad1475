// The swipe reader in runner mode, in the real runner scene: swipes and arrow keys become the
// hero's steering command; a held finger keeps it, a lifted one clears it, and one made during
// a hop waits for the hop's end when it is not too old by then.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "runner_scene.h"

namespace quibbo {
namespace {

class Steering : public test::RunnerScene {
  protected:
    glm::vec2 centre() { return engine.findSystem<qb::UiSystem>()->screenSize() * 0.5f; }
    // A finger down, then moved by `travel`; it stays down.
    void drag(glm::vec2 travel) {
        engine.input().touchDown(0, centre());
        engine.step();
        engine.input().touchMove(0, centre() + travel);
        engine.step();
    }
    void lift() {
        engine.input().touchUp(0, centre());
        engine.step(2);
    }
};

TEST_F(Steering, SwipesAndArrowKeysSetTheCommand) {
    waitForTheStart();
    struct Case {
        glm::vec2 travel;
        int direction;
    };
    const Case cases[] = {{{40.f, 0.f}, 1},
                          {{-40.f, 0.f}, -1},
                          {{0.f, 40.f}, 10},
                          {{0.f, -40.f}, 0},
                          {{20.f, 0.f}, 0}};
    for (const Case& c : cases) {
        drag(c.travel);
        EXPECT_EQ(hero().swipeDirection, c.direction) << c.travel.x << ", " << c.travel.y;
        lift();
        EXPECT_EQ(hero().swipeDirection, 0);
    }
    const std::pair<qb::Key, int> keys[] = {
        {qb::Key::Right, 1}, {qb::Key::Left, -1}, {qb::Key::Up, 10}};
    for (auto [key, direction] : keys) {
        engine.input().keyDown(key);
        engine.step();
        EXPECT_EQ(hero().swipeDirection, direction);
        engine.input().keyUp(key);
        engine.step(2);
        EXPECT_EQ(hero().swipeDirection, 0);
    }
}

TEST_F(Steering, ARightSwipeHopsTheHeroOneLaneAcross) {
    waitForTheStart();
    drag({40.f, 0.f});
    lift();
    engine.run(1.1);
    EXPECT_NEAR(hero().transform().position().z, 0.5f, 1e-3f);
}

struct MidHop {
    double into;  // seconds into the first hop of the second swipe
    float z;      // where the hero ends, from where it began
};

class SwipeMidHop : public Steering, public ::testing::WithParamInterface<MidHop> {};

// The hop takes 1 s: a swipe 0.6 s into it is 0.4 s old at its end and plays; one 0.3 s into
// it is 0.7 s old and goes.
TEST_P(SwipeMidHop, PlaysAtTheHopsEndUnlessTooOld) {
    disarm();
    waitForTheStart();
    drag({40.f, 0.f});
    lift();
    engine.run(GetParam().into);
    drag({-40.f, 0.f});
    lift();
    engine.run(2.2);
    EXPECT_NEAR(hero().transform().position().z, GetParam().z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ages, SwipeMidHop, ::testing::Values(MidHop{0.6, 0.f}, MidHop{0.3, 0.5f}),
                         [](const auto& tested) {
                             return tested.param.into > 0.5 ? "Young" : "Old";
                         });

}  // namespace
}  // namespace quibbo
