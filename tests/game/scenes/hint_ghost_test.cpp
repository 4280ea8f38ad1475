// The pause panel's Hint: a see-through ghost walks the level's own solution from the start,
// cell by cell, while the real hero, its stars and the score stay as they were.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_script.h"

#include "game/content/level_simulator.h"
#include "game/level/hint_ghost.h"
#include "game/level/level_numbers.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/saved_state.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene_fixture.h"
#include "support/param_name.h"

namespace quibbo::test {
namespace {

class HintGhostTest : public LevelSceneTest {};

GridCell cellAt(const glm::vec3& p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
}

// The cells the solution rolls through on the grid, in order, each once.
std::vector<GridCell> solutionCells(const LevelLayout& level) {
    std::vector<GridCell> cells{level.hero};
    std::vector<Move> moves;
    for (Move m : level.solution) {
        moves.push_back(m);
        const GridCell c = simulate(level, moves).cell;
        if (c != cells.back()) cells.push_back(c);
    }
    return cells;
}

TEST_F(HintGhostTest, TheGhostWalksTheSolutionAndTheHeroStarsAndScoreStayPut) {
    const int n = 3;  // stars off the shortest road, so a ghost that took them would show
    playLevel(n);
    swipe(Move::Up);  // the hero has left its start, so a ghost that moved it would show
    const GridCell heroAt = heroCell();
    const int score = store().getInt(keys::kScore);
    const int stars = store().getInt(keys::levelCollectedStars(n));

    press("PauseButton");
    engine.run(0.5);
    ASSERT_TRUE(active("PausePanel"));
    press("HintButton");

    HintGhost* ghost = HintGhost::current.get();
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(ghost->playing());
    ASSERT_TRUE(ghost->look && ghost->look->activeInHierarchy());
    std::vector<GridCell> walked{cellAt(ghost->transform().position())};
    for (int frame = 0; frame < 60 * 30 && ghost->playing(); ++frame) {
        engine.step();
        const GridCell c = cellAt(ghost->transform().position());
        if (c != walked.back()) walked.push_back(c);
    }

    EXPECT_FALSE(ghost->playing());
    EXPECT_EQ(walked, solutionCells(layoutOf(n)));
    EXPECT_FALSE(ghost->look->activeInHierarchy());  // hidden once it has shown the way
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_EQ(heroCell(), heroAt);
    EXPECT_EQ(store().getInt(keys::kScore), score);
    EXPECT_EQ(store().getInt(keys::levelCollectedStars(n)), stars);
    EXPECT_FALSE(active("WinPanel"));
    EXPECT_FALSE(active("LosePanel"));
    EXPECT_EQ(log.count("Player Died"), 0);
}

// Rolling over a button, the ghost presses nothing, but the rings that link the button to what
// it drives pop as it arrives (level 31: the far button and the cake's door).
TEST_F(HintGhostTest, TheButtonsOnItsWayShowWhatTheyDrive) {
    playLevel(31);
    press("PauseButton");
    engine.run(0.5);
    press("HintButton");
    HintGhost* ghost = HintGhost::current.get();
    ASSERT_NE(ghost, nullptr);
    std::map<GridCell, float> largest;
    std::vector<qb::GameObject*> rings;
    for (qb::MeshRenderer* r : engine.findObjectsOfType<qb::MeshRenderer>())
        if (r->gameObject().name() == "LinkRing") rings.push_back(&r->gameObject());
    ASSERT_EQ(rings.size(), 2u);  // the button's and the door's
    std::optional<GridCell> ghostOnButtonWhenPopped;
    for (int frame = 0; frame < 60 * 30 && ghost->playing(); ++frame) {
        engine.step();
        for (qb::GameObject* ring : rings) {
            const GridCell c = cellAt(ring->transform().position());
            const float scale = ring->transform().localScale().x;
            if (scale > 1.2f && largest[c] <= 1.2f && !ghostOnButtonWhenPopped)
                ghostOnButtonWhenPopped = cellAt(ghost->transform().position());
            largest[c] = std::max(largest[c], scale);
        }
    }
    for (const auto& [cell, scale] : largest) EXPECT_GT(scale, 1.2f);
    const GridCell button = layoutOf(31).props.back().cell();  // the button, last in the file
    EXPECT_EQ(ghostOnButtonWhenPopped, button);
    for (qb::GameObject* ring : rings) EXPECT_FLOAT_EQ(ring->transform().localScale().x, 1.f);
    EXPECT_EQ(log.count("Player Died"), 0);
}

// A hero that copies the ghost, swiping as each of its rolls begins, wins with every star and
// never dies, whenever the Hint is pressed: the ghost meets the kettles, whisks and ants as a
// replay from a fresh load does. Levels with each kind of timed prop, alone and together, and with
// jam, a toaster or a plate in the timing; moments before the replay's first move, around it and
// well after. Knives and teapots (41, 48, 49) keep their beat as the others do.
class CopiedHint : public HintGhostTest,
                   public ::testing::WithParamInterface<std::tuple<int, double>> {};

TEST_P(CopiedHint, AHeroCopyingTheGhostWinsWithEveryStarAndNeverDies) {
    const auto [n, pressedAt] = GetParam();  // seconds after the load
    const std::vector<Move> moves = layoutOf(n).solution;
    startLevel(engine, n);
    waitForNextScene(levelSceneName(n));
    ASSERT_NE(ScoreLevelUIManager::instance, nullptr);
    // The pause panel stops the game `delay` after its button.
    engine.run(pressedAt - ScoreLevelUIManager::instance->delay);
    press("PauseButton");
    engine.run(0.5);
    ASSERT_TRUE(active("PausePanel"));
    ASSERT_EQ(qb::pressElement(engine, "HintButton"), "");

    std::size_t copied = 0;
    GridCell lastSeen = heroCell();
    for (int frame = 0; frame < 60 * 60 && !active("WinPanel") && log.count("Player Died") == 0;
         ++frame) {
        const HintGhost* ghost = HintGhost::current.get();
        if (ghost && copied < moves.size() && ghost->movesStarted() > static_cast<int>(copied))
            beginSwipe(moves[copied++]);
        else
            engine.step();
        if (heroObject()) lastSeen = heroCell();
    }
    engine.run(1.2);  // the win screen follows the cake by a second

    EXPECT_EQ(copied, moves.size());
    EXPECT_EQ(log.count("Player Died"), 0)
        << "the hero died by (" << lastSeen.x << ", " << lastSeen.z << "), move " << copied;
    EXPECT_TRUE(active("WinPanel"));
    EXPECT_EQ(store().getInt(keys::levelCollectedStars(n)), 3);
}

INSTANTIATE_TEST_SUITE_P(TimedLevels, CopiedHint,
                         ::testing::Combine(::testing::Values(14, 15, 16, 19, 20, 22, 28, 36, 41,
                                                              48, 49, 50),
                                            ::testing::Values(0.3, 1.0, 1.7, 2.4, 3.3, 6.1)),
                         [](const auto& tested) {
                             return qb::test::paramName("Level", std::get<0>(tested.param), "At",
                                                        std::get<1>(tested.param));
                         });

}  // namespace
}  // namespace quibbo::test
