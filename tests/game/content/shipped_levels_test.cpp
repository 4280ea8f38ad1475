// Every level the game ships parses and is won with three stars by its own solution; the
// first chapter's puzzles make the player leave the shortest road to earn all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <queue>
#include <set>
#include <string>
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
