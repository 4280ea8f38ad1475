// The hero's rolls: direction, exact quarter turns at any frame time, the swipe kept from a
// roll for its end, input locks, limits.
#include "game/level/quibbo.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/level/score_level_ui_manager.h"
#include "support/param_name.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// A hero on an empty table, with the HUD that can lock it.
class Table {
  public:
    explicit Table(float frameSeconds = 1.f / 60.f, glm::vec3 size = glm::vec3(1.f))
        : engine(frameSeconds) {
        engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
        engine.registerScene("Table", [size](qb::Scene& s) {
            s.createObject("Levels_Canvas").addComponent<ScoreLevelUIManager>();
            qb::GameObject& hero = s.createObject("Quibbo");
            hero.setTag("Player");
            hero.addComponent<qb::MeshRenderer>().mesh =
                std::make_shared<const qb::Mesh>(qb::boxMesh(size));
            hero.addComponent<Quibbo>();
        });
        engine.loadFirstScene("Table");
        engine.step();
    }

    qb::Transform& hero() { return engine.find("Quibbo")->transform(); }
    Quibbo& quibbo() { return *engine.find("Quibbo")->getComponent<Quibbo>(); }
    ScoreLevelUIManager& hud() { return *ScoreLevelUIManager::instance; }

    void press(qb::Key key) {
        engine.input().keyDown(key);
        engine.step();
        engine.input().keyUp(key);
    }
    // A touch that begins at `from` and moves to `to` in the next frame.
    void swipe(glm::vec2 from, glm::vec2 to) {
        engine.input().touchDown(0, from);
        engine.step();
        engine.input().touchMove(0, to);
        engine.step();
    }
    // A whole swipe from the middle of the screen, lifted: three frames.
    void flick(glm::vec2 travel) {
        swipe({200.f, 200.f}, glm::vec2(200.f) + travel);
        engine.input().touchUp(0, glm::vec2(200.f) + travel);
        engine.step();
    }
    // Frames until the roll under way is over (and one more, when input is read again).
    void settle() {
        for (int i = 0; i < 1000 && quibbo().rolling; ++i) engine.step();
        engine.step();
    }

    qb::test::TestEngine engine;
};

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RollAtFrameTime : public ::testing::TestWithParam<float> {};

TEST_P(RollAtFrameTime, TurnsExactlyAQuarterTowardsMinusX) {
    Table table(GetParam());
    table.press(qb::Key::Up);
    table.settle();

    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});
    const glm::quat quarter = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    EXPECT_NEAR(std::fabs(glm::dot(table.hero().rotation(), quarter)), 1.f, 1e-6f);
    EXPECT_FALSE(table.quibbo().rolling);
}

// A frame of 1 s (capped by the engine at 1/3 s) finishes the roll in one step.
INSTANTIATE_TEST_SUITE_P(FrameTimes, RollAtFrameTime,
                         ::testing::Values(1.f / 60.f, 1.f / 7.f, 0.05f, 0.3f, 1.f),
                         [](const auto& tested) {
                             return qb::test::paramName("Dt", tested.param);
                         });

struct Direction {
    qb::Key key;
    glm::vec2 swipe;  // finger travel in pixels
    glm::vec3 travel;
};

class RollDirection : public ::testing::TestWithParam<Direction> {};

TEST_P(RollDirection, KeyAndSwipeRollTheSameWay) {
    const Direction d = GetParam();
    {  // one engine at a time
        Table byKey;
        byKey.press(d.key);
        byKey.settle();
        expectNear(byKey.hero().position(), d.travel);
    }
    Table bySwipe;
    bySwipe.swipe({200.f, 200.f}, glm::vec2(200.f) + d.swipe);
    bySwipe.settle();
    expectNear(bySwipe.hero().position(), d.travel);
}

const auto kDirectionName = [](const ::testing::TestParamInfo<Direction>& tested) {
    constexpr const char* kKeys[] = {"Up", "Down", "Left", "Right"};
    return std::string(kKeys[static_cast<int>(tested.param.key)]);
};

INSTANTIATE_TEST_SUITE_P(
    FourWays, RollDirection,
    ::testing::Values(Direction{qb::Key::Up, {10.f, 31.f}, {-1.f, 0.f, 0.f}},
                      Direction{qb::Key::Down, {0.f, -40.f}, {1.f, 0.f, 0.f}},
                      Direction{qb::Key::Right, {31.f, -10.f}, {0.f, 0.f, 1.f}},
                      Direction{qb::Key::Left, {-60.f, 0.f}, {0.f, 0.f, -1.f}}),
    kDirectionName);

// The hero's face stands out of its body: the mesh's bounds are wider than the cell it rolls on.
TEST(Roll, AMeshWiderThanTheCellStillRollsOneCellAtItsHeight) {
    Table table(1.f / 60.f, {1.04f, 1.f, 1.04f});
    for (qb::Key key : {qb::Key::Up, qb::Key::Right}) {
        table.press(key);
        table.settle();
    }
    expectNear(table.hero().position(), {-1.f, 0.f, 1.f});
}

const glm::vec2 kUp{0.f, 40.f}, kRight{40.f, 0.f}, kLeft{-40.f, 0.f};

// Mid-roll input: a key or a swipe (a new touch) plays when the roll ends; of several, only
// the last one made.
TEST(HeldSwipe, TheLastSwipeOrKeyMadeMidRollPlaysWhenTheRollEnds) {
    {
        Table table;
        table.press(qb::Key::Up);
        table.press(qb::Key::Right);  // mid-roll
        ASSERT_TRUE(table.quibbo().rolling);
        table.settle();
        table.settle();
        expectNear(table.hero().position(), {-1.f, 0.f, 1.f});
    }
    Table table;
    table.flick(kUp);
    table.flick(kRight);  // both mid-roll
    table.flick(kLeft);
    ASSERT_TRUE(table.quibbo().rolling);
    table.settle();
    table.settle();
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, -1.f});
}

// A roll of 1.5 s (60 degrees a second): a swipe from its first moments is stale by its end,
// one from its last half second is not.
TEST(HeldSwipe, OneOlderThanHalfASecondWhenTheRollEndsIsDropped) {
    for (const auto& [before, travel] :
         {std::pair{1.4, glm::vec3(-1.f, 0.f, 0.f)}, std::pair{0.2, glm::vec3(-1.f, 0.f, 1.f)}}) {
        Table table;
        table.quibbo().speed = 60.f;
        table.press(qb::Key::Up);
        table.engine.run(1.5 - before);
        table.flick(kRight);
        table.settle();
        table.quibbo().speed = 400.f;
        table.settle();
        expectNear(table.hero().position(), travel);
    }
}

TEST(HeldSwipe, ThePauseDropsIt) {
    Table table;
    table.press(qb::Key::Up);
    table.flick(kRight);
    table.hud().pauseFlag = true;
    table.settle();
    table.hud().pauseFlag = false;
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});
}

// 100 pixels in five frames crosses the threshold three times: still one swipe.
TEST(HeldSwipe, TheRestOfAQuickFlickIsNotASecondSwipe) {
    Table table;
    table.engine.input().touchDown(0, {200.f, 200.f});
    table.engine.step();
    for (int i = 1; i <= 5; ++i) {
        table.engine.input().touchMove(0, {200.f, 200.f + 20.f * float(i)});
        table.engine.step();
    }
    table.engine.input().touchUp(0, {200.f, 300.f});
    table.settle();
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});
}

TEST(Roll, ASwipeAndAKeyInOneFrameRollOnce) {
    Table table;
    table.engine.input().touchDown(0, {100.f, 100.f});
    table.engine.step();
    table.engine.input().touchMove(0, {100.f, 150.f});
    table.press(qb::Key::Right);
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});
}

TEST(Roll, ThePauseFlagLocksKeysAndTouches) {
    Table table;
    table.hud().pauseFlag = true;
    table.press(qb::Key::Up);
    table.swipe({100.f, 100.f}, {100.f, 200.f});
    table.settle();
    expectNear(table.hero().position(), {0.f, 0.f, 0.f});

    table.hud().pauseFlag = false;
    table.press(qb::Key::Up);
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});
}

TEST(Roll, TravelDuringARollCountsTowardsTheNextSwipe) {
    Table table;
    table.swipe({100.f, 100.f}, {100.f, 140.f});        // "up", measured from here on
    table.engine.input().touchMove(0, {100.f, 165.f});  // 25 px: no swipe yet
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 0.f});

    // 5 px more since the roll ended, 30.5 px since the last recognised swipe.
    table.engine.input().touchMove(0, {100.f, 170.5f});
    table.engine.step();
    table.settle();
    expectNear(table.hero().position(), {-2.f, 0.f, 0.f});
}

// The old swipe point lies far below: measured from there, this drag to the right is "up".
TEST(Roll, ATouchBegunDuringARollStartsItsOwnSwipe) {
    Table table;
    table.swipe({100.f, 100.f}, {100.f, 140.f});  // "up"
    table.engine.input().touchUp(0, {100.f, 140.f});
    table.engine.step();
    table.engine.input().touchDown(0, {100.f, 600.f});  // mid-roll
    table.engine.step();
    ASSERT_TRUE(table.quibbo().rolling);
    table.settle();
    table.engine.input().touchMove(0, {140.f, 600.f});
    table.engine.step();
    table.settle();
    expectNear(table.hero().position(), {-1.f, 0.f, 1.f});
}

TEST(Roll, MovesOnlyFromInsideTheTable) {
    Table table;
    table.hero().setPosition({-5.2f, 0.f, 5.3f});
    table.press(qb::Key::Up);     // x < -5
    table.press(qb::Key::Right);  // z > 5
    table.settle();
    expectNear(table.hero().position(), {-5.2f, 0.f, 5.3f});

    table.press(qb::Key::Down);
    table.settle();
    table.press(qb::Key::Left);
    table.settle();
    expectNear(table.hero().position(), {-4.2f, 0.f, 4.3f});
}

}  // namespace
}  // namespace quibbo
