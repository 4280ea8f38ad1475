// The grid rules of a roll: table limits, falling, mixers, stars and the cake.
#include <gtest/gtest.h>

#include <vector>

#include "game/content/level_simulator.h"
#include "level_text.h"

namespace quibbo {
namespace {

// In grid terms Up lowers x, Down raises it, Right raises z and Left lowers it. The tables below
// are drawn the same way: 11 rows of 11, with the middle character at (0, 0).
constexpr Move U = Move::Up, D = Move::Down, R = Move::Right, L = Move::Left;

// The limit is 6, one cell past the outermost table row at 5, so a hero on the edge may still roll
// off and fall. Only a roll further outward from 6 is refused; rolls back or along the edge stay
// allowed.
TEST(MoveRules, LimitsAreTestedBeforeTheRoll) {
    struct Case {
        GridCell from;
        Move move;
        bool allowed;
        GridCell to;
    };
    const Case cases[] = {
        {{-5, 0}, U, true, {-6, 0}}, {{-6, 0}, U, false, {}},     {{-6, 0}, D, true, {-5, 0}},
        {{5, 0}, D, true, {6, 0}},   {{6, 0}, D, false, {}},      {{6, 0}, U, true, {5, 0}},
        {{0, 5}, R, true, {0, 6}},   {{0, 6}, R, false, {}},      {{0, -5}, L, true, {0, -6}},
        {{0, -6}, L, false, {}},     {{0, -6}, R, true, {0, -5}}, {{-6, 6}, L, true, {-6, 5}},
        {{-6, 6}, D, true, {-5, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isMoveAllowed(c.from, c.move), c.allowed)
            << c.from.x << "," << c.from.z << " " << moveName(c.move);
        // A refused move has no target, so the empty cell in its row is never compared.
        if (c.allowed) {
            EXPECT_EQ(rolledCell(c.from, c.move), c.to) << moveName(c.move);
        }
    }
}

// Stars at (-5, 0) on the far edge and (-1, 0); a gap at (0, -1); a spatula on the way to the
// cake at (0, 5); a mixer behind the hero.
constexpr std::string_view kRulesTable =
    ".....*.....\n"
    ".....=.....\n"
    ".....=.....\n"
    ".....=.....\n"
    ".....*.....\n"
    "...=.H=*S=C\n"
    ".....M.....\n"
    "...........\n"
    "...........\n"
    "...........\n"
    "...........\n";

TEST(Simulate, FollowsTheRulesOfARoll) {
    const LevelLayout level = test::parseOne(kRulesTable);
    struct Case {
        const char* what;
        std::vector<Move> moves;
        Outcome outcome;
        GridCell cell;
        int stars;
        int movesPlayed;
    };
    // The cake needs two stars: the straight road right takes only the one at (0, 2), and going up
    // and back first adds the one at (-1, 0). Stars taken before a fall still count: six moves up
    // pass (-1, 0) and (-5, 0), then leave the table at (-6, 0) with two.
    const Case cases[] = {
        {"no moves", {}, Outcome::Playing, {0, 0}, 0, 0},
        {"moves run out", {R, L, U}, Outcome::Playing, {-1, 0}, 1, 3},
        {"into a gap", {L}, Outcome::Fell, {0, -1}, 0, 1},
        {"over the far edge", {U, U, U, U, U, U}, Outcome::Fell, {-6, 0}, 2, 6},
        {"into a mixer", {D}, Outcome::HitMixer, {1, 0}, 0, 1},
        {"moves after the end are ignored", {D, U, U}, Outcome::HitMixer, {1, 0}, 0, 1},
        {"cake with one star, through the spatula",
         {R, R, R, R, R},
         Outcome::TooFewStars,
         {0, 5},
         1,
         5},
        {"cake with two stars", {U, D, R, R, R, R, R}, Outcome::Won, {0, 5}, 2, 7},
        {"a star counts once", {U, D, U, D, R, R, R, R, R}, Outcome::Won, {0, 5}, 2, 9},
        {"cake with three stars",
         {U, U, U, U, U, D, D, D, D, D, R, R, R, R, R},
         Outcome::Won,
         {0, 5},
         3,
         15},
    };
    for (const Case& c : cases) {
        const SimulationResult result = simulate(level, c.moves);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.cell, c.cell) << c.what;
        EXPECT_EQ(result.stars(), c.stars) << c.what;
        EXPECT_EQ(result.movesPlayed, c.movesPlayed) << c.what;
        // Reaching the cake with too few stars counts as lost, just like a fall or a mixer; only
        // Playing and Won do not.
        EXPECT_EQ(result.lost(), c.outcome != Outcome::Playing && c.outcome != Outcome::Won)
            << c.what;
    }
}

// Only a hero already past the limit can meet it, e.g. one thrown there: it may only roll back.
TEST(Simulate, AHeroBeyondTheLimitOnlyRollsBack) {
    // Built by hand so that the hero can start at x = -6, outside the 11 rows a level text draws.
    LevelLayout level;
    level.table = {{-6, 0}, {-5, 0}};
    level.hero = {-6, 0};
    level.cake = {-5, 0};
    // Both Ups are refused and leave the hero in place, yet they count as played, hence three
    // moves. The Down then reaches the cake with no stars.
    const std::vector<Move> moves = {U, U, D};
    const SimulationResult result = simulate(level, moves);
    EXPECT_EQ(result.outcome, Outcome::TooFewStars);
    EXPECT_EQ(result.movesPlayed, 3);
}

// Props on the grid. Hero at (2, 0); the cake at (-2, 0) behind a door 'd' at (-1, 0); stars at
// (0, -1) and (0, 1); a kettle 'k' at (1, -1), burners 'f' at (1, 1), the button 'b' at (2, -2)
// and a plate 'p' at (2, 2).
constexpr std::string_view kPropsTable =
    "...........\n"
    "...........\n"
    "...........\n"
    ".....C.....\n"
    ".....d.....\n"
    "....*=*....\n"
    "....k=f....\n"
    "...b=H=p...\n"
    "...........\n"
    "...........\n"
    "...........\n";

// Each test passes its own button line, so one table serves every wiring. A text that fails to
// parse is reported and gives an empty level, because taking the front of an empty list would be
// undefined; ASSERT can't be used in a function that returns a value.
LevelLayout propsLevel(std::string_view buttonLine) {
    const std::string text = test::fileText(test::levelText(kPropsTable, "up") +
                                            "prop: d door\nprop: f flame\nprop: p plate\n"
                                            "prop: k kettle facing=up\n" +
                                            std::string(buttonLine));
    const LevelFileResult result = parseLevelFile(text, "t.level");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? result.file.levels.front() : LevelLayout{};
}

TEST(Simulate, PropsBlockKillAndThrowAsInTheGame) {
    struct Case {
        const char* what;
        std::string_view button;
        std::vector<Move> moves;
        Outcome outcome;
        GridCell cell;
    };
    const std::string_view both = "prop: b button opens=d douses=f\n";
    // A blocked roll leaves the hero where it was and the level in play. The winning road presses
    // the button at (2, -2), returns to the middle, takes both stars and passes the open door.
    // Flames share the HitMixer outcome with mixers, and the plate carries the hero from (2, 2) to
    // the cake at (-2, 0), where no stars means TooFewStars.
    const Case cases[] = {
        {"a shut door stops the roll", both, {U, U, U}, Outcome::Playing, {0, 0}},
        {"the button opens it", both, {L, L, R, R, U, U, L, R, R, L, U, U}, Outcome::Won, {-2, 0}},
        {"a kettle is solid", both, {U, L}, Outcome::Playing, {1, 0}},
        {"burners kill", both, {U, R}, Outcome::HitMixer, {1, 1}},
        {"doused burners are table", both, {L, L, R, R, U, R}, Outcome::Playing, {1, 1}},
        {"the plate throws the hero onto the cake", both, {R, R}, Outcome::TooFewStars, {-2, 0}},
        {"a spring door shuts once the hero steps off",
         "prop: b button opens=d douses=f spring\n",
         {L, L, R, R, U, U, U},
         Outcome::Playing,
         {0, 0}},
    };
    for (const Case& c : cases) {
        const LevelLayout level = propsLevel(c.button);
        const SimulationResult result = simulate(level, c.moves);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.cell, c.cell) << c.what;
    }
}

// The newer wirings on kPropsTable: a toggle button flips its door at every press.
TEST(Simulate, AToggleFlipsItsDoorAtEveryPress) {
    // A press happens on arriving at the button, so pressing again takes a step off and back on:
    // the extra R, L in the longer cases.
    const LevelLayout level = propsLevel("prop: b button toggles=d douses=f\n");
    struct Case {
        const char* what;
        std::vector<Move> moves;
        GridCell cell;
    };
    // Each road ends with three Ups from (2, 0). They stop at (0, 0) below a shut door or on the
    // door's own cell (-1, 0) when it is open, so the final cell alone tells the door's state.
    const Case cases[] = {
        {"one press opens", {L, L, R, R, U, U, U}, {-1, 0}},
        {"a second press shuts", {L, L, R, L, R, R, U, U, U}, {0, 0}},
        {"a third opens again", {L, L, R, L, R, L, R, R, U, U, U}, {-1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(simulate(level, c.moves).cell, c.cell) << c.what;
}

// Hero at (1, 0), stars at (0, 0) and (-1, 0), the cake at (-2, 0) high on its stand, its button
// 'b' at (-2, 1) and water 'w' at (0, 1).
constexpr std::string_view kStandTable =
    "...........\n"
    "...........\n"
    "...........\n"
    "....=Cb....\n"
    "....=*=....\n"
    "....=*w....\n"
    "....=H=....\n"
    "...........\n"
    "...........\n"
    "...........\n"
    "...........\n";

TEST(Simulate, TheCakeOnItsStandIsReachedStraightFromItsButton) {
    const LevelFileResult file =
        parseLevelFile(test::fileText(test::levelText(kStandTable, "up") +
                                      "prop: b button lowers\nprop: w water\n"),
                       "t.level");
    ASSERT_TRUE(file.ok()) << file.error;
    const LevelLayout& level = file.file.levels.front();
    struct Case {
        const char* what;
        std::vector<Move> moves;
        Outcome outcome;
        GridCell cell;
    };
    // The raised cake blocks like a wall, so the third Up from (-1, 0) goes nowhere. Standing on
    // the button lowers it just for the next roll: L from (-2, 1) wins, while stepping down to
    // (-1, 1) and round to (-1, 0) finds it raised again.
    const Case cases[] = {
        {"high on its stand", {U, U, U}, Outcome::Playing, {-1, 0}},
        {"from its button", {U, U, R, U, L}, Outcome::Won, {-2, 0}},
        {"not once the hero has left it", {U, U, R, U, D, L, U}, Outcome::Playing, {-1, 0}},
        {"water drowns", {U, R}, Outcome::HitMixer, {0, 1}},
    };
    for (const Case& c : cases) {
        const SimulationResult result = simulate(level, c.moves);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.cell, c.cell) << c.what;
    }
}

TEST(Simulate, TheShortestThreeStarWinTakesTheButtonFirst) {
    LevelLayout level = propsLevel("prop: b button opens=d douses=f\n");
    // The search gives no answer for a level with a timed prop, so the kettle has to go first. Its
    // cell (1, -1) then becomes a short cut from the button to the star at (0, -1).
    std::erase_if(level.props, [](const PropLayout& p) { return p.kind == PropKind::Kettle; });
    const auto best = shortestThreeStarWin(level);
    ASSERT_TRUE(best);
    // L, L press the button; R, U, U reach the left star through the kettle's old cell; R, R take
    // the right one; L, U, U go back and through the door to the cake.
    EXPECT_EQ(best->size(), 10u);  // where the kettle stood is plain table now
    // Replaying the found moves checks that the search and the simulator agree on the rules.
    EXPECT_EQ(simulate(level, *best).outcome, Outcome::Won);
    // A prop on a timer (kettle, mixer, ant) is beyond the grid.
    level.props.push_back({.symbol = 'x', .kind = PropKind::Mover, .cells = {{0, 0}}});
    EXPECT_FALSE(shortestThreeStarWin(level));
}

}  // namespace
}  // namespace quibbo
