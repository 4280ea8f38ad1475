// The level hero on the table's grid, in the real level scene: after any number of rolls it
// stands exactly on a cell, and a roll that ends over a hole falls, however soon the next swipe
// comes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/level_file_parser.h"
#include "game/content/level_simulator.h"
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

// A straight lane with a one-cell hole at z = -2, the cake beyond it.
constexpr const char* kLaneWithAHole = R"(scene: Levels1-10
level: 1
title: Lane With a Hole
table:
    ...........
    ...........
    ...........
    ...........
    ...........
    .H=.==C....
    .*.........
    .*.........
    ...........
    ...........
    ...........
solution: down down up up right right right right right
)";

struct NextSwipe {
    const char* name;
    bool midRoll;  // made while the roll into the hole runs, else the frame after it ends
};

class RightOverTheHole : public HeroOnTheGrid, public ::testing::WithParamInterface<NextSwipe> {};

// Two rolls right, the second ending over the hole, and a third swipe right soon after: the
// grid says the hero falls there, and so must the scene.
TEST_P(RightOverTheHole, TheRollThatEndsOverTheHoleFalls) {
    const LevelFileResult parsed = parseLevelFile(kLaneWithAHole, "lane");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Move moves[] = {Move::Right, Move::Right, Move::Right};
    ASSERT_EQ(simulate(parsed.file.levels.front(), moves).outcome, Outcome::Fell);

    writeLevelFile("Levels1-10", kLaneWithAHole);
    loadLevel(1);
    press(qb::Key::Right);
    rollOn();
    press(qb::Key::Right);  // into the hole
    if (GetParam().midRoll) {
        press(qb::Key::Right);
    } else {
        for (int i = 0; i < 300 && quibbo().rolling; ++i) engine.step();
        press(qb::Key::Right);
    }
    engine.run(1.5);
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_LT(at().z, -1.5f) << "the hero crossed the hole";
}

INSTANTIATE_TEST_SUITE_P(Soon, RightOverTheHole,
                         ::testing::Values(NextSwipe{"MidRoll", true},
                                           NextSwipe{"TheFrameAfter", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo
