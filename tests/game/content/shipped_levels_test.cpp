// Every level the game ships parses and is won with three stars by its own solution; the
// first chapter's puzzles make the player leave the shortest road to earn all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/content/level_file_loader.h"
#include "game/content/level_simulator.h"

namespace quibbo {
namespace {

struct Scene {
    const char* name;
    int firstLevel;
};
constexpr Scene kScenes[] = {{"Levels1-10", 1},
                             {"Levels11-20", 11},
                             {"Levels21-30", 21},
                             {"Levels31-40", 31},
                             {"Levels41-50", 41}};

LevelFile loadScene(const char* name) {
    const LevelFileResult result = loadLevelFile(levelFilePath(contentDataDir(), name));
    EXPECT_TRUE(result.ok()) << result.error;
    return result.file;
}

// The fewest moves that end the level at the cake, with all stars if `allStars`; searched
// over (cell, stars taken) so it finishes on any table.
std::optional<size_t> fewestMovesToCake(const LevelLayout& level, bool allStars) {
    std::set<std::pair<GridCell, std::vector<GridCell>>> seen;
    std::queue<std::vector<Move>> open;
    open.push({});
    while (!open.empty()) {
        const std::vector<Move> moves = open.front();
        open.pop();
        for (Move move : {Move::Up, Move::Down, Move::Right, Move::Left}) {
            std::vector<Move> next = moves;
            next.push_back(move);
            const SimulationResult result = simulate(level, next);
            const bool atCake =
                result.outcome == Outcome::Won || result.outcome == Outcome::TooFewStars;
            if (atCake && (!allStars || result.stars() == kMaxStars)) return next.size();
            if (result.outcome != Outcome::Playing) continue;
            std::vector<GridCell> taken = result.starsCollected;
            std::sort(taken.begin(), taken.end());
            if (seen.emplace(result.cell, std::move(taken)).second) open.push(std::move(next));
        }
    }
    return std::nullopt;
}

TEST(ShippedLevels, EveryScenesTenLevelsAreWonWithThreeStars) {
    for (const Scene& scene : kScenes) {
        const LevelFile file = loadScene(scene.name);
        EXPECT_EQ(file.scene, scene.name);
        ASSERT_EQ(file.levels.size(), static_cast<size_t>(kMaxLevelsPerFile)) << scene.name;
        for (int i = 0; i < kMaxLevelsPerFile; ++i) {
            const LevelLayout& level = file.levels[i];
            EXPECT_EQ(level.number, scene.firstLevel + i) << scene.name;
            EXPECT_FALSE(level.title.empty()) << level.number;
            const SimulationResult result = simulate(level, level.solution);
            EXPECT_EQ(result.outcome, Outcome::Won) << "level " << level.number;
            EXPECT_EQ(result.stars(), kMaxStars) << "level " << level.number;
            // The solution ends on the cake: no moves after the win.
            EXPECT_EQ(result.movesPlayed, static_cast<int>(level.solution.size()))
                << "level " << level.number;
        }
    }
}

// What a player sees of a level: each table cell with what stands on it.
using Picture = std::vector<std::tuple<int, int, char>>;

char kindLetter(PropKind kind) {
    return static_cast<char>('a' + static_cast<int>(kind));
}

Picture pictureOf(const LevelLayout& level) {
    std::map<GridCell, char> cells;
    for (GridCell c : level.table) cells[c] = '=';
    for (GridCell c : level.stars) cells[c] = '*';
    for (GridCell c : level.mixers) cells[c] = 'M';
    for (GridCell c : level.spatulas) cells[c] = 'S';
    for (const PropLayout& p : level.props)
        for (GridCell c : p.cells) cells[c] = kindLetter(p.kind);
    cells[level.hero] = 'H';
    cells[level.cake] = 'C';
    Picture picture;
    for (const auto& [c, what] : cells) picture.emplace_back(c.x, c.z, what);
    return picture;
}

// The same picture whichever way the table is turned or mirrored: the least of its eight
// images.
Picture canonical(const LevelLayout& level) {
    using Image = std::array<int, 4>;  // x' = a x + b z, z' = c x + d z
    constexpr Image kImages[] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {1, 0, 0, -1}, {-1, 0, 0, -1},
                                 {0, 1, 1, 0}, {0, -1, 1, 0}, {0, 1, -1, 0}, {0, -1, -1, 0}};
    std::optional<Picture> least;
    for (const Image& m : kImages) {
        Picture turned;
        for (const auto& [x, z, what] : pictureOf(level))
            turned.emplace_back(m[0] * x + m[1] * z, m[2] * x + m[3] * z, what);
        std::sort(turned.begin(), turned.end());
        if (!least || turned < *least) least = std::move(turned);
    }
    return *least;
}

TEST(ShippedLevels, NoTwoLevelsShareALayoutUnderTurnsAndMirrors) {
    std::map<Picture, int> seen;
    for (const Scene& scene : kScenes)
        for (const LevelLayout& level : loadScene(scene.name).levels) {
            const auto [first, isNew] = seen.emplace(canonical(level), level.number);
            EXPECT_TRUE(isNew) << "level " << level.number << " repeats level " << first->second;
        }
}

// What a player meets on a level: the first chapter's mixers and spatulas, each kind of prop and
// each way a button can be wired.
std::set<std::string> thingsMet(const LevelLayout& level) {
    std::set<std::string> met;
    if (!level.mixers.empty()) met.insert("mixer");
    if (!level.spatulas.empty()) met.insert("spatula");
    for (const PropLayout& p : level.props) {
        met.insert("prop kind " + std::to_string(static_cast<int>(p.kind)));
        if (p.toggles) met.insert("toggle");
        if (p.spring) met.insert("spring");
        if (p.uncovers) met.insert("dome");
        if (p.lowers) met.insert("cake on its stand");
    }
    return met;
}

// Each thing is told the first time a player meets it, on that level, and tips are told
// nowhere else but on the first level's rule.
TEST(ShippedLevels, EveryPropIsToldWhereItFirstAppears) {
    std::map<std::string, int> firstMet;
    std::set<int> tipped;
    for (const Scene& scene : kScenes)
        for (const LevelLayout& level : loadScene(scene.name).levels) {
            for (const std::string& thing : thingsMet(level)) firstMet.emplace(thing, level.number);
            if (!level.tip.empty()) tipped.insert(level.number);
        }
    std::set<int> firsts{1};
    for (const auto& [thing, number] : firstMet) {
        EXPECT_TRUE(tipped.count(number))
            << thing << " first appears on level " << number << ", which has no tip";
        firsts.insert(number);
    }
    EXPECT_EQ(tipped, firsts);
}

TEST(ShippedLevels, FirstChapterStarsLieOffTheShortestRoad) {
    const LevelFile file = loadScene("Levels1-10");
    for (const LevelLayout& level : file.levels) {
        if (level.number == 1) continue;  // the first level only teaches the roll
        const auto shortest = fewestMovesToCake(level, false);
        const auto withAllStars = fewestMovesToCake(level, true);
        ASSERT_TRUE(shortest && withAllStars) << "level " << level.number;
        EXPECT_LT(*shortest, *withAllStars) << "level " << level.number;
    }
}

}  // namespace
}  // namespace quibbo
