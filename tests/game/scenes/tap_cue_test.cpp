// Every tap on a button in every scene plays the tap cue, once: a table of buttons per scene,
// each tapped through the interface's touch routing, with the cues counted as they start.
#include <string>
#include <vector>

#include "engine/ui/ui_script.h"
#include "game/content/moves.h"
#include "game/progress/coin_manager.h"
#include "game/support/level_scene_fixture.h"
#include "game/support/menu_scene.h"
#include "game/support/sounds_heard.h"
#include "level_paths.h"

namespace quibbo::test {
namespace {

// Taps the element and returns the tap cues heard in the frames that follow, then lets any
// panel it moves settle.
int cuesOfTap(qb::test::TestEngine& engine, const std::string& name) {
    // Some buttons wait for an answer first (the daily claim, for the day's date).
    for (int frame = 0; frame < 600 && qb::interactableOf(engine, name) != true; ++frame)
        engine.step();
    const std::string error = qb::pressElement(engine, name);
    EXPECT_EQ(error, "") << name;
    if (!error.empty()) return -1;
    SoundsHeard heard(engine);
    heard.startedNow();
    int cues = 0;
    for (int frame = 0; frame < 6; ++frame) {
        engine.step();
        cues += heard.startedNow("click");
    }
    engine.run(0.6);
    return cues;
}

struct Taps {
    const char* name;
    const char* scene;
    std::vector<std::string> buttons;  // tapped in this order
};

class MenuTaps : public MenuScene, public ::testing::WithParamInterface<Taps> {};

TEST_P(MenuTaps, EachTapPlaysTheTapCueOnce) {
    open(GetParam().scene);
    engine.run(1.0);
    for (const std::string& button : GetParam().buttons)
        EXPECT_EQ(cuesOfTap(engine, button), 1) << button;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MenuTaps,
    ::testing::Values(Taps{"Start",
                           "Start",
                           {"SettingsButton", "VibrationButton", "ReducedMotionButton", "MusicIcon",
                            "SoundIcon", "AboutButton", "AboutBackButton", "SettingsBackButton",
                            "LeaderboardButton", "LeaderboardBackButton", "LevelsButton",
                            "NextButton", "PreviousButton", "LevelSelectBackButton", "DailyButton",
                            "CloseDaily", "PrizeMachineButton", "CloseMachine", "PlayButton"}},
                      Taps{"DailyClaim", "Start", {"DailyButton", "ClaimButton"}},
                      Taps{"PrizeMachinePlay", "Start", {"PrizeMachineButton", "Lever"}},
                      Taps{"Tutorial", "Tutorial", {"SkipArea", "SkipButton"}},
                      Taps{"Runner", "EndlessRunner", {"PauseButton", "ResumeButton"}},
                      Taps{"RunnerHome", "EndlessRunner", {"PauseButton", "PauseHomeButton"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The level scene's buttons, on the way the player meets them.
enum class Moment { Playing, Won, Lost };

struct LevelTaps {
    const char* name;
    Moment moment;
    std::vector<std::string> buttons;
};

class LevelTapsTest : public LevelSceneTest, public ::testing::WithParamInterface<LevelTaps> {
  protected:
    void reach(Moment moment) {
        playLevel(1);
        CoinManager::Instance->AddCoins(7);  // enough to continue
        if (moment == Moment::Won) play(layoutOf(1).solution);
        if (moment == Moment::Lost) play(*findEnding(layoutOf(1), Outcome::Fell));
        engine.run(1.5);
    }
};

TEST_P(LevelTapsTest, EachTapPlaysTheTapCueOnce) {
    reach(GetParam().moment);
    for (const std::string& button : GetParam().buttons)
        EXPECT_EQ(cuesOfTap(engine, button), 1) << button;
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LevelTapsTest,
    ::testing::Values(LevelTaps{"Pause",
                                Moment::Playing,
                                {"PauseButton", "ResumeButton", "PauseButton", "HintButton",
                                 "PauseButton", "PauseRestartButton"}},
                      LevelTaps{"PauseHome", Moment::Playing, {"PauseButton", "PauseHomeButton"}},
                      LevelTaps{"WinNext", Moment::Won, {"NextButton"}},
                      LevelTaps{"WinRestart", Moment::Won, {"WinRestartButton"}},
                      LevelTaps{"WinHome", Moment::Won, {"WinHomeButton"}},
                      LevelTaps{"WinExtraCoins", Moment::Won, {"ExtraCoinsButton"}},
                      LevelTaps{"LoseSkip", Moment::Lost, {"SkipButton"}},
                      LevelTaps{"LoseContinue", Moment::Lost, {"ContinueButton"}},
                      LevelTaps{"LoseRestart", Moment::Lost, {"LoseRestartButton"}},
                      LevelTaps{"LoseHome", Moment::Lost, {"LoseHomeButton"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quibbo::test
