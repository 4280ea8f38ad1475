// The start scene: first-run defaults, coins, play, volumes, vibration, panels and links.
#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "engine/tween/tween.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/ui_script.h"
#include "engine/ui/ui_system.h"
#include "game/level/game_manager.h"
#include "game/menus/game_links.h"
#include "game/menus/menu_keys.h"
#include "game/menus/start_menu_animator.h"
#include "game/menus/start_scene_manager.h"
#include "game/popup/reward_window.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/rewards/daily_rewards_manager_script.h"
#include "game/rewards/date_time.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/sound_settings/volume_keys.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

using StartScene = MenuScene;

TEST_F(StartScene, FirstLaunchWritesTheFirstRunDefaults) {
    open("Start");
    EXPECT_EQ(prefs().getInt(keys::kCurrentLevelNumber), 1);
    EXPECT_TRUE(prefs().hasKey(keys::kScore));
    // A fallback of -1 tells a stored 0 from a missing key, which would read as -1.
    EXPECT_EQ(prefs().getInt(keys::kScore, -1), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kVolumeLevel), 0.5f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kMusicLevel), 0.5f);
    EXPECT_EQ(prefs().getInt(keys::kCoins), 50);
    EXPECT_EQ(prefs().getInt(keys::kVibrationStatus), 1);
    EXPECT_FALSE(prefs().hasKey(keys::kFirstTimePlay));
    // getInt sees the value in memory, while savedInt asks the store, so the 50 coins above can
    // exist without having been written yet.
    EXPECT_FALSE(store.savedInt(keys::kCoins)) << "none of these is saved at once";
    engine.step(1);
    EXPECT_EQ(text("CoinsText"), "50") << "the caption catches up with the default";
    EXPECT_EQ(component<qb::Image>("VibrationButton").sprite, "vibration_on");
    EXPECT_EQ(qb::interactableOf(engine, "EndlessRunnerButton"), engine.hasScene("EndlessRunner"));
    // What is heard matches what was written.
    EXPECT_FLOAT_EQ(SoundsManager::musicVolume, 0.5f);
    // The fixture starts both static volumes at 0.75, so 0.5 here can only come from the first-run
    // defaults reaching the player.
    EXPECT_FLOAT_EQ(SoundsManager::Instance->musicPlayer->volume, 0.5f);
}

// A new player who wins levels from the selection screen, never pressing Play, keeps them.
TEST_F(StartScene, ReturningBeforePlayKeepsProgressAndVolumes) {
    open("Start");
    // Each value differs from its first-run default (1, 0, 0.5, 0.5 and 50), so a default written
    // again on the second load would show up below. The zero volume also checks that a stored 0 is
    // not taken for a missing value.
    prefs().setInt(keys::kCurrentLevelNumber, 6);
    prefs().setInt(keys::kScore, 40);
    prefs().setFloat(keys::kMusicLevel, 0.9f);
    prefs().setFloat(keys::kVolumeLevel, 0.f);
    prefs().setInt(keys::kCoins, 12);
    // kFirstTimePlay is still absent here, since Play was not pressed, so this load meets the same
    // sign of a new player as the first one did.
    engine.loadScene("Start");
    engine.step(2);
    EXPECT_EQ(prefs().getInt(keys::kCurrentLevelNumber), 6);
    EXPECT_EQ(prefs().getInt(keys::kScore), 40);
    EXPECT_EQ(prefs().getInt(keys::kCoins), 12);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kMusicLevel), 0.9f);
    EXPECT_FLOAT_EQ(component<qb::Slider>("Music Slider").value(), 0.9f);
    EXPECT_FLOAT_EQ(component<qb::Slider>("Volume Slider").value(), 0.f);
    EXPECT_EQ(component<qb::Image>("SoundIcon").sprite, "speaker_off");
    EXPECT_EQ(component<qb::Image>("MusicIcon").sprite, "music_on");
    EXPECT_FLOAT_EQ(SoundsManager::FXsVolume, 0.f);
}

// The screen fades out over the last quarter second of the wait, and the load is not held back.
float cover(qb::Engine& engine) {
    // 0 leaves the scene fully visible; larger values cover more of it.
    return engine.findSystem<qb::SceneFade>()->alpha();
}

TEST_F(StartScene, FirstPlayOpensTheTutorialOneSecondAfterTheTap) {
    open("Start");
    press("PlayButton");
    // The fade should start 0.75 seconds into the one-second wait. The checks fall roughly 0.6,
    // 0.9 and 1.1 seconds after the tap: before the fade, well inside it, and past the end of the
    // wait.
    engine.run(0.6);
    EXPECT_EQ(cover(engine), 0.f);
    engine.run(0.3);
    EXPECT_GT(cover(engine), 0.3f);
    EXPECT_EQ(scene(), "Start");
    // The key is written when the wait ends, not when the button is tapped, so it must still be
    // missing while the screen fades.
    EXPECT_FALSE(prefs().hasKey(keys::kFirstTimePlay));
    engine.run(0.2);
    EXPECT_EQ(prefs().getInt(keys::kFirstTimePlay), 1);
    engine.step(5);
    EXPECT_EQ(scene(), "Tutorial");
}

TEST_F(StartScene, LaterPlaysOpenTheStoredLevelTwoSecondsAfterTheTap) {
    prefs().setInt(keys::kFirstTimePlay, 1);
    prefs().setInt(keys::kCurrentLevelNumber, 14);
    open("Start");
    press("PlayButton");
    // With a two-second wait the fade starts at 1.75 seconds: the screen is clear at about 1.6,
    // partly covered at about 1.85, and the wait is over at about 2.1.
    engine.run(1.6);
    EXPECT_EQ(cover(engine), 0.f);
    engine.run(0.25);
    EXPECT_GT(cover(engine), 0.3f);
    EXPECT_EQ(scene(), "Start");
    // 1 is the fixture's starting value: the stored 14 is handed to levelToPlay only once the wait
    // is over.
    EXPECT_EQ(GameManager::levelToPlay, 1);
    engine.run(0.25);
    EXPECT_EQ(GameManager::levelToPlay, 14);
    engine.step(5);
    EXPECT_EQ(scene(), "Levels11-20");
}

TEST_F(StartScene, PlayWithADamagedStoredLevelOpensTheLastLevel) {
    prefs().setInt(keys::kFirstTimePlay, 1);
    // This is the largest 32-bit int, so adding even one to it would overflow. The number must be
    // brought down to 50 before a scene is chosen from it, and the stored key is corrected as
    // well.
    prefs().setInt(keys::kCurrentLevelNumber, 2147483647);
    open("Start");
    press("PlayButton");
    engine.run(2.1);
    engine.step(5);
    EXPECT_EQ(GameManager::levelToPlay, 50);
    EXPECT_EQ(scene(), "Levels41-50");
    EXPECT_EQ(prefs().getInt(keys::kCurrentLevelNumber), 50);
}

TEST_F(StartScene, VolumeSlidersWriteTheirKeysAndApplyAtOnce) {
    open("Start");
    qb::AudioSource& click = component<qb::AudioSource>("Click-FX");
    // setValue notifies the slider's listeners, and no frame is stepped before the checks, so the
    // key, the static volume, the audio source and the icon must all change within this call.
    component<qb::Slider>("Volume Slider").setValue(0.3f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kVolumeLevel), 0.3f);
    EXPECT_FLOAT_EQ(SoundsManager::FXsVolume, 0.3f);
    EXPECT_FLOAT_EQ(click.volume, 0.3f);
    EXPECT_EQ(component<qb::Image>("SoundIcon").sprite, "speaker_on");

    component<qb::Slider>("Music Slider").setValue(0.f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kMusicLevel), 0.f);
    EXPECT_FLOAT_EQ(SoundsManager::Instance->musicPlayer->volume, 0.f);
    EXPECT_EQ(component<qb::Image>("MusicIcon").sprite, "music_off");
    EXPECT_FLOAT_EQ(click.volume, 0.3f) << "the music slider leaves the effects alone";
}

TEST_F(StartScene, TappingAVolumeIconMutesOrRestoresIt) {
    open("Start");
    auto& manager = component<StartSceneManager>("Choose Level Manager");
    qb::Slider& sound = component<qb::Slider>("Volume Slider");
    struct Case {
        float before, after;
        const char* icon;
    };
    // The two rows form a cycle: 0.3 is muted to 0, and 0 goes to full volume. Restoring does not
    // bring back the earlier 0.3.
    for (const Case c : {Case{0.3f, 0.f, "speaker_off"}, Case{0.f, 1.f, "speaker_on"}}) {
        sound.setValue(c.before);
        manager.invertVolumeStatus(&sound);
        EXPECT_FLOAT_EQ(sound.value(), c.after);
        EXPECT_FLOAT_EQ(prefs().getFloat(keys::kVolumeLevel), c.after);
        EXPECT_EQ(component<qb::Image>("SoundIcon").sprite, c.icon);
    }
    // Any slider not named "Volume Slider" counts as the music slider.
    qb::Slider& other = component<qb::Slider>("LoadingBar");
    // Setting the value silently keeps the slider's own listeners out of it, so the 0.25 in the
    // music key can only have been written by the direct updateVolume call.
    other.setValueWithoutNotify(0.25f);
    manager.updateVolume(&other);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kMusicLevel), 0.25f);
}

TEST_F(StartScene, VibrationSwitchFlipsSavesAndBuzzesOnlyWhenTurnedOn) {
    open("Start");
    // press goes through the real touch routing, so the settings panel has to slide into place
    // before its button can be tapped.
    component<StartMenuAnimator>("Start Menu Animator").viewSettingFromMainMenu();
    engine.run(1.0);
    press("VibrationButton");
    // The switch starts from the first-run default of 1, so the first press turns it off. Unlike
    // the defaults, this change must reach the store at once.
    EXPECT_EQ(store.savedInt(keys::kVibrationStatus), 0);
    EXPECT_EQ(component<qb::Image>("VibrationButton").sprite, "vibration_off");
    EXPECT_TRUE(device->vibrations.empty());
    press("VibrationButton");
    EXPECT_EQ(store.savedInt(keys::kVibrationStatus), 1);
    EXPECT_EQ(component<qb::Image>("VibrationButton").sprite, "vibration_on");
    // The whole log is compared after both presses: exactly one buzz of 250 milliseconds, from the
    // press that turned vibration on.
    EXPECT_EQ(device->vibrations, std::vector<int>{250});
}

// A test hook a player must never find: only a debug build's --cheats allows it.
TEST_F(StartScene, KeyASetsSeventyCoinsOnlyWhereCheatsAreAllowed) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        StartSceneManager::cheatsAllowed = allowed;
        prefs().setInt(keys::kCoins, 5);
        prefs().setInt(keys::kTotalCoins, 5);
        // A coin manager that already exists, for instance from the first pass of this loop,
        // carries its own total. It is set along with the two keys so that both passes start from
        // 5 everywhere.
        if (CoinManager::Instance) CoinManager::Instance->totalCoins = 5;
        open("Start");
        engine.step(1);
        // The coins were stored before the scene opened, so the first-run default of 50 must not
        // replace them.
        EXPECT_EQ(text("CoinsText"), "5");
        engine.input().keyDown(qb::Key::A);
        engine.step(1);
        engine.input().keyUp(qb::Key::A);
        engine.step(1);
        const int coins = allowed ? 70 : 5;
        EXPECT_EQ(prefs().getInt(keys::kCoins), coins);
        EXPECT_EQ(prefs().getInt(keys::kTotalCoins), coins);
        EXPECT_EQ(text("CoinsText"), std::to_string(coins));
    }
    // The flag is static and the fixture does not reset it, so leaving it on would allow the cheat
    // in later tests of the same process.
    StartSceneManager::cheatsAllowed = false;
}

TEST_F(StartScene, PanelsSlideToTheirPlaces) {
    open("Start");
    auto& animator = component<StartMenuAnimator>("Start Menu Animator");
    using Op = void (StartMenuAnimator::*)();
    // One row per slide; `other` is where the object named by `panel` ends up.
    struct Slide {
        Op op;
        const char* panel;
        glm::vec2 main;  // where "MainMenu" is after the slide
        glm::vec2 other;
    };
    // The rows run in order on one open scene, each starting where the last one ended: main,
    // settings, about, settings, main, leaderboard, main. Reordering them would start a slide from
    // the wrong place. The main menu waits at y 2810 while a panel stands at the origin, and the
    // side panels go back to x -1368 and 1368.
    const Slide slides[] = {
        {&StartMenuAnimator::viewSettingFromMainMenu, "Settings", {0.f, 2810.f}, {0.f, 0.f}},
        {&StartMenuAnimator::viewAboutFromSetting, "About", {0.f, 2810.f}, {0.f, 0.f}},
        {&StartMenuAnimator::viewSettingFromAbout, "Settings", {0.f, 2810.f}, {0.f, 0.f}},
        {&StartMenuAnimator::viewMainFromSetting, "Settings", {0.f, 0.f}, {-1368.f, 0.f}},
        {&StartMenuAnimator::viewLeaderFromMainMenu, "Leaderboard", {0.f, 2810.f}, {0.f, 0.f}},
        {&StartMenuAnimator::viewMainFromLeaderBoard, "Leaderboard", {0.f, 0.f}, {1368.f, 0.f}},
    };
    for (const Slide& s : slides) {
        (animator.*s.op)();
        // The extra 0.05 seconds takes the clock past the end of the tween, so the positions can
        // be compared exactly.
        engine.run(animator.screenMovingTime + 0.05);
        EXPECT_EQ(component<qb::RectTransform>("MainMenu").anchoredPosition(), s.main) << s.panel;
        EXPECT_EQ(component<qb::RectTransform>(s.panel).anchoredPosition(), s.other) << s.panel;
    }
    // No row checks About after it leaves, because the row for that slide looks at Settings, so
    // its resting place is checked here.
    EXPECT_EQ(component<qb::RectTransform>("About").anchoredPosition(), glm::vec2(0.f, -2810.f));
}

// While the prize machine shows its prize, the window's dim covers the close button too: the
// prize is collected before the machine can be left.
TEST_F(StartScene, APrizeIsCollectedBeforeTheMachineCloses) {
    open("Start");
    engine.run(1.0);
    press("PrizeMachineButton");
    press("Lever");
    auto& window = component<RewardWindow>("RewardWindow");
    // The time until the prize appears is not fixed here, so the window is polled every half
    // second, for 20 seconds at most.
    for (int i = 0; i < 40 && !window.showing(); ++i) engine.run(0.5);
    ASSERT_TRUE(window.showing());
    engine.run(1.0);
    // pressElement returns an empty string when the tap can reach the element, so a non-empty
    // result means the close button is blocked.
    EXPECT_NE(qb::pressElement(engine, "CloseMachine"), "");
    press("CollectButton");
    engine.run(1.0);
    EXPECT_FALSE(window.showing());
    press("CloseMachine");
    engine.step(2);
    EXPECT_FALSE(shown("PrizeMachineScreen"));
}

// However the balls fall after a play, each lies inside the glass, not over its rim.
TEST_F(StartScene, ThePrizeMachinesBallsRestInsideTheGlass) {
    open("Start");
    engine.run(1.0);
    press("PrizeMachineButton");
    press("Lever");
    engine.run(8.0);
    press("CollectButton");
    engine.run(2.0);
    const qb::ScreenQuad glass = component<qb::RectTransform>("GlassInside").screenQuad();
    // Corners 0 and 2 are opposite each other, so half their horizontal distance is the radius of
    // the round picture. Glass and balls are both measured on the screen, which keeps the units
    // the same.
    const float glassRadius = (glass.corners[2].x - glass.corners[0].x) * 0.5f;
    int balls = 0;
    for (const auto& o : engine.activeScene().objects()) {
        if (o->name() != "BallPicture" || !o->activeInHierarchy()) continue;
        const qb::ScreenQuad ball = o->getComponent<qb::RectTransform>()->screenQuad();
        const float ballRadius = (ball.corners[2].x - ball.corners[0].x) * 0.5f;
        // A circle lies inside another when the distance between centres plus its own radius is at
        // most the outer radius. With a glass radius of 100 and a ball radius of 10, a centre may
        // be up to 90.5 away, counting the half-unit tolerance.
        EXPECT_LE(glm::distance(ball.center(), glass.center()) + ballRadius, glassRadius + 0.5f);
        ++balls;
    }
    // Without this count the loop would pass even if it found no balls at all.
    EXPECT_EQ(balls, 16);
}

// A wide window shows what waits beside the menu: the settings and leaderboard panels stay
// hidden and untouchable there, and show while they slide in and stand.
TEST_F(StartScene, SidePanelsWaitingBesideTheMenuAreHiddenOnAWideScreen) {
    // The size is set before the scene opens, so the scene starts out on the wide screen.
    engine.findSystem<qb::UiSystem>()->setScreenSize({1280.f, 720.f});
    open("Start");
    engine.run(1.0);
    auto alpha = [&](const char* panel) { return component<qb::LayerGroup>(panel).alpha; };
    EXPECT_EQ(alpha("Settings"), 0.f);
    EXPECT_EQ(alpha("Leaderboard"), 0.f);
    EXPECT_NE(qb::pressElement(engine, "MusicIcon"), "") << "a waiting panel takes no touch";
    EXPECT_NE(qb::pressElement(engine, "LeaderboardBackButton"), "");

    auto& animator = component<StartMenuAnimator>("Start Menu Animator");
    animator.viewSettingFromMainMenu();
    // Two frames are far less than the slide takes, so the panel must turn visible at the start of
    // the move rather than on arrival.
    engine.step(2);
    EXPECT_EQ(alpha("Settings"), 1.f) << "it shows as it starts to move";
    engine.run(animator.screenMovingTime + 0.05);
    // The same tap was refused while the panel waited; that it now succeeds shows the refusal came
    // from the waiting and not from the icon itself.
    EXPECT_EQ(qb::pressElement(engine, "MusicIcon"), "");
    animator.viewMainFromSetting();
    engine.run(animator.screenMovingTime + 0.05);
    EXPECT_EQ(alpha("Settings"), 0.f);
}

TEST_F(StartScene, TheDailyCountdownShowsTheDaysLeft) {
    engine.findSystem<qb::NetworkSystem>()->forceReachable(false);  // the device's clock
    // 29 h 59 min 35 s is 1 day, 5 hours, 59 minutes and 35 seconds, shown as "1 d 05:59" with the
    // seconds dropped. The 35 seconds are slack: the clock can move on a little during the test
    // without the minutes falling to 58.
    const DateTime next = DateTime::now().plusTicks(29 * DateTime::kTicksPerHour +
                                                    59 * 60 * DateTime::kTicksPerSecond +
                                                    35 * DateTime::kTicksPerSecond);
    prefs().setString(keys::kNextRewardTime, std::to_string(toBinary(next)));
    open("Start");
    press("DailyButton");
    engine.run(0.5);
    EXPECT_EQ(component<qb::Text>("TimerText").text, "1 d 05:59");
    EXPECT_FALSE(component<qb::Button>("ClaimButton").interactable);
}

TEST_F(StartScene, TheAboutLinksOpenTheBuildsPagesOrAreHiddenWithoutThem) {
    for (const bool pages : {true, false}) {
        SCOPED_TRACE(pages ? "with pages" : "without");
        setGameLinks(pages ? GameLinks{"https://quibbo.example/", "https://quibbo.example/privacy"}
                           : GameLinks{});
        // Both passes share one device log, so it is emptied before each.
        device->urls.clear();
        open("Start");
        auto& animator = component<StartMenuAnimator>("Start Menu Animator");
        animator.viewSettingFromMainMenu();
        engine.run(1.0);
        animator.viewAboutFromSetting();
        engine.run(1.0);
        EXPECT_EQ(shown("WebsiteButton"), pages);
        EXPECT_EQ(shown("PrivacyButton"), pages);
        if (!pages) continue;
        // The buttons are pressed in the opposite order to the fields of GameLinks, and the log
        // keeps the order of the calls, so swapped links would be noticed.
        press("PrivacyButton");
        press("WebsiteButton");
        EXPECT_EQ(device->urls, (std::vector<std::string>{"https://quibbo.example/privacy",
                                                          "https://quibbo.example/"}));
    }
}

}  // namespace
}  // namespace quibbo::test
