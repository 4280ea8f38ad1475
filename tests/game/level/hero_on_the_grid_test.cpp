// The level hero on the table's grid, in the real level scene: after any number of rolls it
// stands exactly on a cell, and a roll that ends over a hole falls, however soon the next swipe
// comes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/support/level_scene.h"

namespace quibbo {
namespace {

class HeroOnTheGrid : public test::LevelScene {
  protected:
    void press(qb::Key key) {
        engine.input().keyDown(key);
        engine.step();
        engine.input().keyUp(key);
    }
    // Frames until the roll under way has ended.
    void rollOn() {
        for (int i = 0; i < 300 && quibbo().rolling; ++i) engine.step();
        engine.step();
    }
    glm::vec3 at() { return hero().transform().position(); }
};

// A whole table with the hero in its middle, the stars and the cake in its corners.
constexpr const char* kOpenTable = R"(scene: Levels1-10
level: 1
title: Open Table
table:
    *=========C
    ===========
    ===========
    ===========
    ===========
    =====H=====
    ===========
    ===========
    ===========
    ===========
    *=========*
solution: up
)";

// Every roll used to carry the hero a little more than a cell and lift it a little: a hundred
// laps of up, right, down and left.
TEST_F(HeroOnTheGrid, AfterEveryRollTheHeroStandsOnACellCentre) {
    writeLevelFile("Levels1-10", kOpenTable);
    loadLevel(1);
    const qb::Key lap[] = {qb::Key::Up, qb::Key::Right, qb::Key::Down, qb::Key::Left};
    for (int roll = 0; roll < 400; ++roll) {
        press(lap[roll % 4]);
        rollOn();
        const glm::vec3 p = at();
        ASSERT_NEAR(p.x, std::round(p.x), 1e-4f) << "after roll " << roll + 1;
        ASSERT_NEAR(p.z, std::round(p.z), 1e-4f) << "after roll " << roll + 1;
        ASSERT_NEAR(p.y, 0.5f, 1e-4f) << "after roll " << roll + 1;
    }
    EXPECT_EQ(log.count("Player Died"), 0);
}

}  // namespace
}  // namespace quibbo
