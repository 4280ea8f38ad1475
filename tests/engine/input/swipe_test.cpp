// The swipe rule as a table, the first-touch reader over a few frames, and the one swipe kept
// while a hero cannot move.
#include "engine/input/swipe.h"

#include <gtest/gtest.h>

#include "support/param_name.h"
#include "support/test_engine.h"

namespace qb {
namespace {

const char* nameOf(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up:
            return "up";
        case SwipeDirection::Down:
            return "down";
        case SwipeDirection::Left:
            return "left";
        case SwipeDirection::Right:
            return "right";
        case SwipeDirection::None:
            break;
    }
    return "none";
}

struct SwipeCase {
    glm::vec2 travel;
    float threshold;
    SwipeDirection expected;
};

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

const auto kSwipeName = [](const ::testing::TestParamInfo<SwipeCase>& tested) {
    const SwipeCase& c = tested.param;
    return test::paramName(c.travel.x, c.travel.y, "Over", c.threshold, nameOf(c.expected));
};

TEST_P(Swipe, Classifies) {
    const SwipeCase c = GetParam();
    const glm::vec2 start{300.f, 500.f};
    EXPECT_EQ(nameOf(classifySwipe(start, start + c.travel, c.threshold)), nameOf(c.expected))
        << c.travel.x << ", " << c.travel.y << " at " << c.threshold;
}

using D = SwipeDirection;

// The level hero reads at 30 pixels.
INSTANTIATE_TEST_SUITE_P(
    Hero, Swipe,
    ::testing::Values(SwipeCase{{10.f, 31.f}, 30.f, D::Up},    // vertical wins
                      SwipeCase{{0.f, 30.f}, 30.f, D::None},   // on the threshold: not yet
                      SwipeCase{{40.f, 40.f}, 30.f, D::None},  // exactly diagonal
                      SwipeCase{{-40.f, -40.f}, 30.f, D::None},
                      SwipeCase{{-5.f, -31.f}, 30.f, D::Down},
                      SwipeCase{{31.f, 30.9f}, 30.f, D::Right},  // horizontal just ahead
                      SwipeCase{{-90.f, 20.f}, 30.f, D::Left},
                      SwipeCase{{25.f, 29.f}, 30.f, D::None},  // too short both ways
                      SwipeCase{{0.f, 0.f}, 30.f, D::None}),
    kSwipeName);

// The level-selection and runner reader and the tutorial read at 20.
INSTANTIATE_TEST_SUITE_P(Menus, Swipe,
                         ::testing::Values(SwipeCase{{20.f, 0.f}, 20.f, D::None},
                                           SwipeCase{{21.f, 0.f}, 20.f, D::Right},
                                           SwipeCase{{-21.f, 3.f}, 20.f, D::Left},
                                           SwipeCase{{0.f, 21.f}, 20.f, D::Up}),
                         kSwipeName);

// A reader's owner: its two points, as a component keeps them.
class Reader : public ::testing::Test {
  protected:
    // One frame with the events fed before it, then what the reader makes of it.
    SwipeDirection frame(bool readMoves = true, bool busy = false) {
        engine.step();
        return reader.read(engine.input(), start, current, 20.f, readMoves, busy);
    }

    test::TestEngine engine;
    SwipeReader reader;
    glm::vec2 start{-1.f};
    glm::vec2 current{-1.f};
};

TEST_F(Reader, ATouchThatBeginsIsTheStartEvenWhenMovesAreNotRead) {
    engine.input().touchDown(0, {100.f, 100.f});
    EXPECT_EQ(frame(false), D::None);
    EXPECT_EQ(start, glm::vec2(100.f, 100.f));
    EXPECT_EQ(current, glm::vec2(100.f, 100.f));

    engine.input().touchMove(0, {100.f, 160.f});
    EXPECT_EQ(frame(false), D::None);
    EXPECT_EQ(current, glm::vec2(100.f, 100.f)) << "a move not read leaves the points alone";
}

TEST_F(Reader, TravelIsMeasuredFromTheLastRecognisedSwipe) {
    engine.input().touchDown(0, {100.f, 100.f});
    frame();
    engine.input().touchMove(0, {115.f, 100.f});  // 15: too short, but the finger is followed
    EXPECT_EQ(frame(), D::None);
    EXPECT_EQ(start, glm::vec2(100.f, 100.f));
    EXPECT_EQ(current, glm::vec2(115.f, 100.f));

    engine.input().touchMove(0, {125.f, 100.f});  // 25 from the start
    EXPECT_EQ(frame(), D::Right);
    EXPECT_EQ(start, glm::vec2(125.f, 100.f));

    engine.input().touchMove(0, {140.f, 100.f});  // 15 from there
    EXPECT_EQ(frame(), D::None);
    engine.input().touchMove(0, {140.f, 70.f});  // 30 down, 15 across
    EXPECT_EQ(frame(), D::Down);
    EXPECT_EQ(frame(), D::None) << "a finger held still gives nothing more";
}

TEST_F(Reader, OnlyTheFirstTouchSwipes) {
    engine.input().touchDown(0, {100.f, 100.f});
    engine.input().touchDown(1, {400.f, 400.f});
    frame();
    engine.input().touchMove(1, {400.f, 500.f});
    EXPECT_EQ(frame(), D::None);
    EXPECT_EQ(start, glm::vec2(100.f, 100.f));
    engine.input().touchUp(0, {100.f, 100.f});
    EXPECT_EQ(frame(), D::None);
    EXPECT_EQ(frame(), D::None);
}

// One quick flick crosses the threshold several times; while the hero still answers its first
// swipe, the rest is the same gesture. A turn of the finger, or a new touch, is a new swipe.
TEST_F(Reader, WhileBusyOnlyANewTouchOrATurnIsANewSwipe) {
    engine.input().touchDown(0, {100.f, 100.f});
    frame();
    engine.input().touchMove(0, {130.f, 100.f});
    EXPECT_EQ(frame(true, true), D::Right);
    engine.input().touchMove(0, {160.f, 100.f});
    EXPECT_EQ(frame(true, true), D::None) << "the flick goes on";
    EXPECT_EQ(start, glm::vec2(160.f, 100.f)) << "its travel is used up";
    engine.input().touchMove(0, {160.f, 130.f});
    EXPECT_EQ(frame(true, true), D::Up) << "the finger turned";
    engine.input().touchMove(0, {160.f, 160.f});
    EXPECT_EQ(frame(true, false), D::Up) << "the hero is free again: the drag rolls on";

    engine.input().touchUp(0, {160.f, 160.f});
    frame();
    engine.input().touchDown(0, {100.f, 100.f});
    frame();
    engine.input().touchMove(0, {100.f, 130.f});
    EXPECT_EQ(frame(true, true), D::Up) << "a new touch, the same way as the last one";
}

TEST(SwipeHeld, TheLastSwipeIsKeptForHalfASecondAndGivenOnce) {
    SwipeReader reader;
    EXPECT_EQ(reader.takeHeld(0.0), D::None);
    reader.hold(D::Up, 1.0);
    reader.hold(D::Left, 1.1);  // the later one replaces it
    reader.hold(D::None, 1.2);  // nothing new
    EXPECT_EQ(reader.takeHeld(1.5), D::Left) << "under half a second old: still meant";
    EXPECT_EQ(reader.takeHeld(1.5), D::None) << "given once";

    reader.hold(D::Down, 2.0);
    EXPECT_EQ(reader.takeHeld(2.51), D::None) << "too old";
    EXPECT_EQ(reader.takeHeld(2.0), D::None) << "and gone";

    reader.hold(D::Right, 3.0);
    reader.dropHeld();
    EXPECT_EQ(reader.takeHeld(3.0), D::None);
}

}  // namespace
}  // namespace qb
