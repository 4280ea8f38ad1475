// The ways to lose a level in the real scene, the line that names each on the lose panel, and
// the two ways out of the panel.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_script.h"
#include "game/level/animator_run_manager.h"
#include "game/level/game_manager.h"
#include "game/level/kettle_animation.h"
#include "game/level/level_numbers.h"
#include "game/level/linear_move_manager.h"
#include "game/level/mixers_animation_manager.h"
#include "game/support/level_scene_fixture.h"
#include "level_paths.h"

namespace quibbo::test {
namespace {

struct Ending {
    const char* name;
    Outcome outcome;
    int stars;                 // taken on the way; negative: any
    std::optional<Move> last;  // the move into it, when it matters
    const char* reason;        // the log line of the branch that ran the lose path
};

// The first shipped level that can end this way, and the moves to do it.
std::pair<int, std::vector<Move>> firstLevelEnding(const Ending& e) {
    for (int n = 1; n <= 50; ++n)
        if (auto moves = findEnding(LevelSceneTest::layoutOf(n), e.outcome, e.stars, e.last))
            return {n, *moves};
    ADD_FAILURE() << "no shipped level can end with " << e.name;
    return {1, {}};
}

class LosePath : public LevelSceneTest, public ::testing::WithParamInterface<Ending> {
  protected:
    LosePath() {
        sink_ = qb::log::attachSink([this](qb::LogLevel, const std::string& line) {
            if (line == "Player Died") diedAt_ = engine.time().realtimeSinceStartup;
        });
    }
    ~LosePath() override { qb::log::detachSink(sink_); }

    // Plays into the ending and returns once the hero has died, at most a few frames later.
    void die() {
        auto [n, moves] = firstLevelEnding(GetParam());
        ASSERT_FALSE(moves.empty());
        level_ = n;
        playLevel(n);
        const Move last = moves.back();
        moves.pop_back();
        play(moves);
        beginSwipe(last);
        for (int i = 0; i < 240 && diedAt_ < 0.0; ++i) engine.step();
        ASSERT_EQ(log.count("Player Died"), 1);
    }
    int level_ = 0;
    double diedAt_ = -1.0;  // real time of the death

  private:
    int sink_ = 0;
};

TEST_P(LosePath, ShowsTheLosePanelAQuarterSecondLaterAndStopsTheGame) {
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(log.count(GetParam().reason), 1);
    EXPECT_FALSE(active("Quibbo"));
    while (engine.time().realtimeSinceStartup < diedAt_ + 0.2) engine.step();
    EXPECT_FALSE(active("LosePanel"));
    while (engine.time().realtimeSinceStartup < diedAt_ + 0.3) engine.step();
    EXPECT_TRUE(active("LosePanel"));
    EXPECT_EQ(log.count("lose"), 1);
    EXPECT_EQ(engine.time().timeScale, 0.f);
    EXPECT_FALSE(active("WinPanel"));
    EXPECT_TRUE(find("DeathSound")->getComponent<qb::AudioSource>()->isPlaying())
        << "every death has its cue";
}

// The game stops behind the lose panel, yet the blast plays on and the panel rises from below
// with its dim fading in, so the scene stays in view for a moment.
TEST_P(LosePath, LetsTheSceneShowWhileThePanelRises) {
    ASSERT_NO_FATAL_FAILURE(die());
    while (!active("LosePanel")) engine.step();
    const auto* card = find("LosePanelCard")->getComponent<qb::RectTransform>();
    const auto* dim = find("LosePanelDim")->getComponent<qb::Image>();
    EXPECT_LT(card->anchoredPosition().y, -600.f);
    const float earlyDim = dim->colour.a;
    EXPECT_LT(earlyDim, 0.25f);
    const auto* blast = find("Explosion")->getComponent<qb::ParticleSystem>();
    const float blastTime = blast->cycleTime();

    engine.run(0.6);
    EXPECT_EQ(engine.time().timeScale, 0.f);
    EXPECT_EQ(card->anchoredPosition(), glm::vec2(0.f));
    EXPECT_GT(dim->colour.a, 0.5f);
    EXPECT_GT(blast->cycleTime(), blastTime);
}

TEST_P(LosePath, RestartPlaysTheSameLevelAgainFromItsStart) {
    ASSERT_NO_FATAL_FAILURE(die());
    engine.run(0.5);
    press("LoseRestartButton");
    waitForNextScene(levelSceneName(level_));
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_EQ(GameManager::levelToPlay, level_);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(heroCell(), layoutOf(level_).hero);
    EXPECT_FALSE(active("LosePanel"));
}

TEST_P(LosePath, HomeGoesToTheStartScene) {
    ASSERT_NO_FATAL_FAILURE(die());
    engine.run(0.5);
    press("LoseHomeButton");
    waitForNextScene("Start");
    EXPECT_EQ(engine.time().timeScale, 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LosePath,
    ::testing::Values(Ending{"CakeWithOneStar", Outcome::TooFewStars, 1, {}, "3"},
                      Ending{"Mixer", Outcome::HitMixer, -1, {}, "2"},
                      // Off each of the table's four sides.
                      Ending{"FallOffTheFarSide", Outcome::Fell, -1, Move::Up, "1"},
                      Ending{"FallOffTheNearSide", Outcome::Fell, -1, Move::Down, "1"},
                      Ending{"FallOffTheLeftSide", Outcome::Fell, -1, Move::Left, "1"},
                      Ending{"FallOffTheRightSide", Outcome::Fell, -1, Move::Right, "1"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A cell with no table between two table cells: the hero is as wide as the gap.
bool isOneCellHole(const LevelLayout& level, GridCell c) {
    const auto on = [&](int x, int z) { return level.hasTable({x, z}); };
    return !on(c.x, c.z) &&
           ((on(c.x - 1, c.z) && on(c.x + 1, c.z)) || (on(c.x, c.z - 1) && on(c.x, c.z + 1)));
}

class OneCellHole : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneCellHole, SwallowsTheHeroAndLosesTheLevel) {
    const LevelLayout layout = layoutOf(GetParam());
    auto moves = findEnding(layout, Outcome::Fell, -1, std::nullopt,
                            [&](GridCell c) { return isOneCellHole(layout, c); });
    ASSERT_TRUE(moves) << "level " << GetParam() << " has no one-cell hole to roll into";
    playLevel(GetParam());
    play(*moves);
    engine.run(1.5);
    EXPECT_EQ(log.count("Player Died"), 1) << "the hero hangs over the hole";
    EXPECT_EQ(log.count("1"), 1);
    EXPECT_TRUE(active("LosePanel"));
}

INSTANTIATE_TEST_SUITE_P(LevelsWithHoles, OneCellHole, ::testing::Values(4, 8, 10));

// What ended the attempt, named where it was decided (the hazard, the floor, the cake) and shown
// on the lose panel under its title.
struct Cause {
    const char* name;
    std::function<std::pair<int, std::vector<Move>>()> route;  // a level and the moves into it
    // Before the last move, wait until the hazard is where it strikes (none: at once).
    std::function<bool(qb::Engine&)> ready;
    const char* line;
};

template <class T>
T& the(qb::Engine& engine) {
    return *engine.findObjectOfType<T>();
}

const Cause kCauses[] = {
    {"OffTheEdge",
     [] {
         return firstLevelEnding({"", Outcome::Fell, -1, Move::Right, ""});
     },
     nullptr, "Fell off the table!"},
    {"DownAHole",
     [] {
         const LevelLayout level = LevelSceneTest::layoutOf(4);
         return std::pair(4, *findEnding(level, Outcome::Fell, -1, std::nullopt,
                                         [&](GridCell c) { return isOneCellHole(level, c); }));
     },
     nullptr, "Down the hole!"},
    {"Mixer",
     [] {
         return firstLevelEnding({"", Outcome::HitMixer, -1, {}, ""});
     },
     nullptr, "Mind the whisk!"},
    {"SpinningWhisk",
     [] {
         return std::pair(15, std::vector<Move>{Move::Up, Move::Up, Move::Up, Move::Right,
                                                Move::Right, Move::Right, Move::Right});
     },
     [](qb::Engine& e) {
         const auto& mixer = the<MixersAnimationManager>(e);
         return mixer.spinning() && mixer.timer > 1.2f;
     },
     "Mind the whisk!"},
    {"Steam",
     [] {
         return std::pair(14, std::vector<Move>{Move::Up, Move::Up, Move::Up, Move::Up});
     },
     [](qb::Engine& e) { return !the<KettleAnimation>(e).anim->getBool("is_close"); },
     "Ouch, hot steam!"},
    {"Flames",
     [] {
         return std::pair(13, std::vector<Move>{Move::Right, Move::Up, Move::Up, Move::Up});
     },
     nullptr, "Too hot!"},
    {"Ant",
     [] {
         return std::pair(20, std::vector<Move>{Move::Up, Move::Up, Move::Up, Move::Up});
     },
     // Right above the hero's way up.
     [](qb::Engine& e) {
         return std::abs(the<LinearMoveManager>(e).transform().localPosition().z) < 0.2f;
     },
     "The ant got in the way!"},
    {"Cleaver",
     [] {
         return std::pair(41, std::vector<Move>{Move::Up, Move::Up, Move::Up, Move::Up});
     },
     [](qb::Engine& e) { return the<AnimatorRunManager>(e).striking(); }, "Chop! Mind the knife!"},
    {"TeapotSteam",
     [] {
         return std::pair(42,
                          std::vector<Move>{Move::Right, Move::Right, Move::Right, Move::Right});
     },
     [](qb::Engine& e) { return the<AnimatorRunManager>(e).striking(); }, "Ouch, hot steam!"},
    {"Water",
     [] {
         return std::pair(44, std::vector<Move>{Move::Up, Move::Up, Move::Up});
     },
     nullptr, "Splash! Into the sink!"},
    {"CakeWithOneStar",
     [] {
         return firstLevelEnding({"", Outcome::TooFewStars, 1, {}, ""});
     },
     nullptr, "Two stars open the cake"},
};

class LoseReason : public LevelSceneTest, public ::testing::WithParamInterface<Cause> {};

TEST_P(LoseReason, NamesTheCauseUnderThePanelsUnchangedTexts) {
    auto [level, moves] = GetParam().route();
    ASSERT_FALSE(moves.empty());
    playLevel(level);
    const Move last = moves.back();
    moves.pop_back();
    play(moves);
    for (int i = 0; i < 600 && GetParam().ready && !GetParam().ready(engine); ++i) engine.step();
    beginSwipe(last);
    for (int i = 0; i < 240 && !active("LosePanel"); ++i) engine.step();
    ASSERT_TRUE(active("LosePanel"));
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_EQ(qb::textOf(engine, "LoseReason"), GetParam().line);
    EXPECT_EQ(qb::textOf(engine, "LoseMessage"), "The cake is still waiting!");
    EXPECT_EQ(qb::textOf(engine, "LosePanelRibbon"), "Oh no!");
}

INSTANTIATE_TEST_SUITE_P(Causes, LoseReason, ::testing::ValuesIn(kCauses),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
