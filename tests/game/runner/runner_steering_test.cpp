// The swipe reader in runner mode, in the real runner scene: swipes and arrow keys become the
// hero's steering command; a held finger keeps it, a lifted one clears it.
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

}  // namespace
}  // namespace quibbo
