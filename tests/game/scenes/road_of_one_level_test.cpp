// The road of one level in the real scene: loading, stars, the cake, the win screen and the
// way on to the next level.
#include "engine/anim/skeleton.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_script.h"
#include "game/level/bonaro_events.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/scenes/solution_replay.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

class RoadOfOneLevel : public LevelSceneTest {
  protected:
    ScoreLevelUIManager& hud() { return *ScoreLevelUIManager::instance; }
    GameManager& manager() { return *GameManager::Instance; }
    std::string textOf(std::string_view name) { return qb::textOf(engine, name).value_or("?"); }
};

TEST_F(RoadOfOneLevel, StarsThenTheCakeWinLevelOneAndNextLoadsLevelTwo) {
    store().setInt(keys::kCurrentLevelNumber, 1);
    const LevelLayout level = layoutOf(1);
    playLevel(1);
    EXPECT_TRUE(active("Level1"));
    EXPECT_FALSE(active("Level2"));
    EXPECT_EQ(textOf("LevelTitle"), "Level 1: " + level.title);
    EXPECT_EQ(textOf("CurrentLevelBadge"), "1");
    EXPECT_EQ(textOf("NextLevelBadge"), "2");

    // Each star is one step of the bar and 2k points; its HUD star lights a second later.
    std::vector<Move> moves = level.solution;
    const Move last = moves.back();
    moves.pop_back();
    int starsSeen = 0, expectedScore = 0;
    for (Move m : moves) {
        swipe(m);
        if (manager().currentlevelCollectedStars > starsSeen) {
            starsSeen = manager().currentlevelCollectedStars;
            expectedScore += 2 * starsSeen;
            EXPECT_EQ(store().getInt(keys::kScore), expectedScore);
            EXPECT_FALSE(active("HudStar" + std::to_string(starsSeen)));
            engine.run(1.05);
            EXPECT_TRUE(active("HudStar" + std::to_string(starsSeen)));
        }
    }
    ASSERT_EQ(starsSeen, 3);
    EXPECT_TRUE(active("Quibbo"));

    swipe(last);  // onto the cake
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_FALSE(active("WinPanel"));
    engine.run(1.0);
    ASSERT_TRUE(active("WinPanel"));
    EXPECT_FALSE(active("ScorePanel"));
    EXPECT_TRUE(active("ExtraCoinsButton"));
    EXPECT_FALSE(active("ExtraStarButton"));

    // 2 + 4 + 6 from the stars, 8 from the cake, 3 × 3 from the win.
    EXPECT_EQ(store().getInt(keys::kScore), 29);
    EXPECT_EQ(textOf("ScoreText"), " 29");
    EXPECT_EQ(store().getInt(keys::levelCollectedStars(1)), 3);
    EXPECT_EQ(store().getInt(keys::kWiningSlider), 1);
    const auto* wheel = find("WheelProgress")->getComponent<qb::Slider>();
    EXPECT_EQ(wheel->value(), 1.f);
    EXPECT_EQ(wheel->maxValue(), 10.f);
    EXPECT_EQ(hud().targetProgress, 4.f);

    // The win stars play the three-star animation in the panel.
    qb::GameObject* holder = find("WinStarsHolder");
    ASSERT_EQ(holder->transform().childCount(), 1);
    auto* events = holder->getComponentInChildren<BonaroEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->bonaroAnimationName, "3");
    engine.run(1.2);
    for (const char* star : {"WinStar1", "WinStar2", "WinStar3"}) EXPECT_TRUE(active(star)) << star;

    press("NextButton");
    engine.run(1.0);
    EXPECT_TRUE(active("LoadingPanel"));
    waitForNextScene("Levels1-10");
    EXPECT_EQ(GameManager::levelToPlay, 2);
    EXPECT_TRUE(active("Level2"));
    EXPECT_FALSE(active("Level1"));
    EXPECT_EQ(heroCell(), layoutOf(2).hero);
    EXPECT_EQ(store().getInt(keys::kCurrentLevelNumber), 2);
    EXPECT_FALSE(active("WinPanel"));
}

// Only the win of the furthest level opens the one after it.
TEST_F(RoadOfOneLevel, NextUnlocksALevelOnlyFromTheFurthestOne) {
    struct Case {
        int furthest;
        int afterNext;
    };
    for (const Case c : {Case{1, 2}, Case{5, 5}}) {
        store().setInt(keys::kCurrentLevelNumber, c.furthest);
        playLevel(1);
        play(layoutOf(1).solution);
        engine.run(1.1);
        press("NextButton");
        waitForNextScene("Levels1-10");
        EXPECT_EQ(store().getInt(keys::kCurrentLevelNumber), c.afterNext)
            << "furthest level " << c.furthest;
        EXPECT_EQ(GameManager::levelToPlay, 2);
    }
}

// The level scenes hold the wallet: one for the whole run, its balance on the lose panel.
TEST_F(RoadOfOneLevel, TheWalletLivesThroughTheLevelsAndShowsOnTheLosePanel) {
    store().setInt(keys::kTotalCoins, 23);
    playLevel(1);
    ASSERT_TRUE(CoinManager::Instance);
    const CoinManager* wallet = CoinManager::Instance.get();
    EXPECT_EQ(wallet->totalCoins, 23);
    GameManager::Instance->viewYouLosePanel(DeathCause::FellOff);
    engine.run(0.4);
    ASSERT_TRUE(active("LoseWalletText"));
    EXPECT_EQ(find("LoseWalletText")->getComponent<qb::Text>()->text, "23");

    CoinManager::Instance->AddCoins(4);
    engine.step();
    EXPECT_EQ(find("LoseWalletText")->getComponent<qb::Text>()->text, "27");
    press("LoseRestartButton");
    waitForNextScene("Levels1-10");
    EXPECT_EQ(CoinManager::Instance.get(), wallet);
}

// The pause panel's quit button is the game's one way to shut down: it asks once first.
TEST_F(RoadOfOneLevel, QuitOnThePausePanelAsksOnceThenEndsTheGame) {
    playLevel(1);
    press("PauseButton");
    engine.run(0.2);
    press("QuitButton");
    engine.run(0.2);
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_TRUE(active("LeavePanel"));
    EXPECT_EQ(find("LeaveQuestion")->getComponent<qb::Text>()->text, "Leave the game?");
    press("StayButton");
    engine.run(0.2);
    EXPECT_FALSE(active("LeavePanel"));
    EXPECT_TRUE(active("PausePanel"));
    EXPECT_FALSE(engine.quitRequested());

    press("QuitButton");
    engine.run(0.2);
    press("LeaveButton");
    EXPECT_TRUE(engine.quitRequested());
}

// There is no level 51: the last level promises no next one, and Next and a skip both end
// the game with its finale, the stars earned of 150, before the start scene.
TEST_F(RoadOfOneLevel, TheLastLevelEndsTheGameWithItsFinaleInsteadOfALevelFiftyOne) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "next");
        store().setInt(keys::kCurrentLevelNumber, 50);
        startLevel(engine, 50);
        waitForNextScene(levelSceneName(50));
        EXPECT_EQ(textOf("CurrentLevelBadge"), "50");
        EXPECT_FALSE(active("NextLevelBadge"));
        if (skip) {
            manager().HandleSkipSuccess();
        } else {
            replaySolution(engine, layoutOf(50).steps, engine.frameSeconds(),
                           [this] { engine.step(); });
            engine.run(1.2);
            press("NextButton");
        }
        engine.run(0.2);
        ASSERT_TRUE(active("FinalePanel"));
        EXPECT_FALSE(active("WinPanel"));
        EXPECT_FALSE(active("LosePanel"));
        EXPECT_EQ(engine.activeSceneName(), levelSceneName(50));
        engine.run(1.5);
        EXPECT_EQ(textOf("FinaleStarsText"), "3 / 150") << "level 50 won, then its best kept";
        press("FinaleHomeButton");
        waitForNextScene("Start");
        EXPECT_EQ(GameManager::levelToPlay, 50);
        EXPECT_EQ(store().getInt(keys::kCurrentLevelNumber), 50);
    }
}

}  // namespace
}  // namespace quibbo::test
