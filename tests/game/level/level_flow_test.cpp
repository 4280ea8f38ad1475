// One attempt from the first frame to its result: win screens, deaths, navigation.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "game/level/bonaro_events.h"
#include "game/level/camera_follwer.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/support/level_scene.h"
#include "support/param_name.h"

namespace quibbo {
namespace {

// Shared steps for playing one attempt without rolling the hero: the stars are counted first and
// then the contact is made, since the outcome of touching the cake depends on how many stars the
// manager holds by then.
class LevelFlow : public test::LevelScene {
  protected:
    // The hero touches an object with this tag (its contact handling, as physics calls it).
    void heroTouches(std::string tag) {
        // The name is built before the tag is moved from. Each call makes a fresh object, so
        // touching the same tag twice is two separate contacts. The hero's handler is called
        // directly, so its immediate effects can be checked without stepping a frame.
        qb::GameObject& other = engine.activeScene().createObject("Touched " + tag);
        other.setTag(std::move(tag));
        quibbo().onTriggerEnter(other.addComponent<qb::BoxCollider>());
    }
    // Goes straight to the manager, with no star objects involved; zero leaves the count alone.
    // Each star counted also adds one step to the HUD bar, which is why the expected scores
    // include bar points.
    void takeStars(int stars) {
        for (int i = 0; i < stars; ++i) manager().increaseStarsNum();
    }
};

// What one win should give. The bar points cover one step more than the stars, because the cake
// adds its own: two stars make three steps, 2 + 4 + 6, and three stars make four.
struct WinCase {
    int level;
    int stars;
    int score;           // points per star x stars
    int barPoints;       // the HUD bar's 2 + 4 + ... for the stars and the cake
    bool extraStarBtn;   // offered on two stars
    bool extraCoinsBtn;  // offered on three
};

class Win : public LevelFlow, public ::testing::WithParamInterface<WinCase> {};

// The contact must count the win, lock input and start the sound before any frame runs. The checks
// at 0.95 s and 1.05 s then bracket the one-second wait for the panel.
TEST_P(Win, BuildsTheWinScreenOneSecondAfterTheCake) {
    const WinCase c = GetParam();
    loadLevel(c.level);
    takeStars(c.stars);
    heroTouches("Quibbly Cake");
    EXPECT_EQ(log.count("Trigger"), 1);
    EXPECT_EQ(log.count("Win"), 1);
    EXPECT_TRUE(hud().pauseFlag);  // input stops at once
    EXPECT_TRUE(named("FinishLevel-FX").getComponent<qb::AudioSource>()->isPlaying());
    engine.run(0.95);
    EXPECT_FALSE(shown("WinPanel"));

    engine.run(0.1);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("ScorePanel"));
    EXPECT_EQ(shown("ExtraStarButton"), c.extraStarBtn);
    EXPECT_EQ(shown("ExtraCoinsButton"), c.extraCoinsBtn);
    EXPECT_EQ(manager().score, c.score);
    EXPECT_EQ(store.getInt(keys::levelCollectedStars(c.level)), c.stars);
    // The bar and the win both pay into the same stored score. Level 15 with two stars: the bar
    // gives 12 and the win 7 x 2 = 14, so 26 is stored and the caption reads " 26".
    EXPECT_EQ(store.getInt(keys::kScore), c.barPoints + c.score);
    EXPECT_EQ(text("ScoreText"), " " + std::to_string(c.barPoints + c.score));
    EXPECT_EQ(store.getInt(keys::kWiningSlider), 1);
    EXPECT_FALSE(store.hasPendingChanges()) << "a recorded win is saved at once";
    EXPECT_FALSE(manager().semaphore);
    EXPECT_EQ(engine.time().timeScale, 1.f);  // a win does not stop the game

    // Exactly one stars object may hang in the holder, and the count is asserted before child 0 is
    // read. Its animation is named by the number of stars, "2" or "3".
    qb::Transform& holder = named("WinStarsHolder").transform();
    ASSERT_EQ(holder.childCount(), 1);
    auto* events = holder.child(0)->gameObject().getComponentInChildren<BonaroEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->bonaroAnimationName, std::to_string(c.stars));
}

INSTANTIATE_TEST_SUITE_P(Stars, Win,
                         ::testing::Values(WinCase{15, 2, 14, 2 + 4 + 6, true, false},
                                           WinCase{7, 3, 9, 2 + 4 + 6 + 8, false, true},
                                           WinCase{31, 3, 45, 2 + 4 + 6 + 8, false, true}),
                         [](const auto& tested) {
                             // Test names within a suite must be unique, so level and stars are
                             // both spelled out.
                             return qb::test::paramName("Level", tested.param.level, "Stars",
                                                        tested.param.stars);
                         });

// Pausing and resuming before the win panel clears the HUD's lock; the hero still takes no
// input, and rolling back onto the cake would count nothing.
TEST_F(LevelFlow, TheCakeDecidesTheAttempt) {
    // Two stars are enough for the cake to win, so the win is already on its way when the pause
    // below interrupts it.
    loadLevel(4);
    takeStars(2);
    heroTouches("Quibbly Cake");
    hud().pause();
    engine.run(0.2);
    hud().play();
    engine.run(0.2);
    // With the HUD's flag cleared, it can no longer be what holds the hero still, so the key press
    // below tests the hero's own refusal of input.
    ASSERT_FALSE(hud().pauseFlag);
    engine.input().keyDown(qb::Key::Down);
    engine.step();
    EXPECT_FALSE(quibbo().rolling);

    heroTouches("Quibbly Cake");
    engine.run(1.1);
    EXPECT_EQ(store.getInt(keys::kWiningSlider), 1);
    EXPECT_EQ(named("WinStarsHolder").transform().childCount(), 1);
    // A second cake step would have added 8 more, and a second win another 6 along with a second
    // stars object and a win count of 2.
    EXPECT_EQ(store.getInt(keys::kScore), 2 + 4 + 6 + 3 * 2);  // one cake step, one win
}

// Calling the win screen directly skips the cake's own check, which logs "3" for too few stars.
// The win screen has a check of its own, logs "4" and ends in a death, leaving neither a win count
// nor stars in the store.
TEST_F(LevelFlow, AWinScreenWithOneStarLoses) {
    loadLevel(3);
    takeStars(1);
    manager().viewNextLevelPanel();
    engine.run(1.1);

    EXPECT_EQ(log.count("4"), 1);
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_FALSE(store.hasKey(keys::kWiningSlider));
    EXPECT_FALSE(store.hasKey(keys::levelCollectedStars(3)));
}

// Nine wins are stored beforehand, so this one makes ten: the wheel opens and the count goes back
// to 0.
TEST_F(LevelFlow, TheTenthWinOpensTheWheelWithTheMusicPausedAndStoresZeroAtOnce) {
    store.setInt(keys::kWiningSlider, 9);
    qb::AudioSource* music = nullptr;
    loadLevel(12, [&music](qb::Scene& s) {
        qb::GameObject& sound = s.createObject("SoundsManager");
        music = &sound.addComponent<qb::AudioSource>();
        // The clip lasts one second, 44100 samples at 44100 Hz, and loops. Without the loop it
        // would have run out during the 1.1 s below, and the silence would prove nothing about the
        // pause.
        music->clip = std::make_shared<qb::AudioClip>("tune", std::vector<float>(44100), 44100);
        music->loop = true;
        music->playOnAwake = true;
        sound.addComponent<SoundsManager>().musicPlayer = music;
    });
    ASSERT_TRUE(music->isPlaying());
    takeStars(3);
    manager().viewNextLevelPanel();
    engine.run(1.1);

    EXPECT_TRUE(shown("SpinTheWheelPanel"));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(manager().winingCounter, 0);
    // Reads what has actually been saved, not the store's working values, so the reset to 0 would
    // survive the game closing right after the wheel opens.
    EXPECT_EQ(saved.savedInt(keys::kWiningSlider), 0);
    const qb::Slider& slider = *manager().winingSlider;
    EXPECT_EQ(slider.maxValue(), 10.f);
    EXPECT_EQ(slider.value(), 0.f);
}

// The stored count already stands at ten. Without the slider the win simply counts on to 11, with
// no wheel and no reset to 0.
TEST_F(LevelFlow, WithoutTheSliderTheWheelNeverOpens) {
    store.setInt(keys::kWiningSlider, 10);
    loadLevel(12, [](qb::Scene& s) {
        s.findByName("GameManager")->getComponent<GameManager>()->winingSlider = nullptr;
    });
    takeStars(2);
    manager().viewNextLevelPanel();
    engine.run(1.1);

    EXPECT_FALSE(shown("SpinTheWheelPanel"));
    EXPECT_EQ(store.getInt(keys::kWiningSlider), 11);
}

// Covers a worse replay (3 stored, 2 won, 3 kept), a better one (2, 3, 3) and a level with nothing
// collected yet (0, 2, 2). One star is absent as a result because it does not win.
struct ReplayCase {
    int stored;    // stars of an earlier win
    int stars;     // stars of this win
    int expected;  // stars kept
};

class Replay : public LevelFlow, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(Replay, KeepsTheBestStarsOfTheLevel) {
    const ReplayCase c = GetParam();
    store.setInt(keys::levelCollectedStars(7), c.stored);
    loadLevel(7);
    takeStars(c.stars);
    manager().viewNextLevelPanel();
    engine.run(1.1);
    EXPECT_EQ(store.getInt(keys::levelCollectedStars(7)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stars, Replay, ::testing::Values(ReplayCase{3, 2, 3}, ReplayCase{2, 3, 3}, ReplayCase{0, 2, 2}),
    [](const auto& tested) {
        return qb::test::paramName("Stored", tested.param.stored, "Won", tested.param.stars);
    });

struct DeathCase {
    const char* tag;
    int stars;
    const char* line;
};

class Death : public LevelFlow, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Death, ShowsTheLosePanelAQuarterSecondOfRealTimeLater) {
    const DeathCase c = GetParam();
    loadLevel(8);
    takeStars(c.stars);
    const glm::vec3 where{2.f, 0.f, 3.f};
    hero().transform().setPosition(where);
    engine.time().timeScale = 0.f;  // even with the game stopped
    heroTouches(c.tag);

    EXPECT_EQ(log.count(c.line), 1);
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_FALSE(hero().activeSelf());
    ASSERT_EQ(copiesOf("Explosion"), 2);
    // The touched object is created before the contact is handled, so the newest object comes from
    // the death itself. The hero was moved off the origin so that an explosion left at a default
    // position would fail here.
    EXPECT_EQ(engine.activeScene().objects().back()->transform().position(), where);

    engine.run(0.2);
    EXPECT_FALSE(shown("LosePanel"));
    engine.run(0.1);
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_EQ(log.count("lose"), 1);
    EXPECT_EQ(engine.time().timeScale, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Contacts, Death,
                         ::testing::Values(DeathCase{"Mixer", 0, "2"},
                                           DeathCase{"Quibbly Cake", 1, "3"},
                                           DeathCase{"Quibbly Cake", 0, "3"}),
                         [](const auto& tested) {
                             // Two cases share the cake's tag, so only the star count keeps their
                             // names apart.
                             return qb::test::paramName(tested.param.tag, "Stars",
                                                        tested.param.stars);
                         });

// A spatula plays the death sound but nothing more. One second is well past the quarter second
// after which a death would have shown the lose panel.
TEST_F(LevelFlow, ASpatulaOnlyHurts) {
    loadLevel(8);
    heroTouches("Spatula");
    EXPECT_TRUE(named("Death-FX").getComponent<qb::AudioSource>()->isPlaying());
    engine.run(1.0);
    EXPECT_TRUE(hero().activeSelf());
    EXPECT_FALSE(shown("LosePanel"));
}

TEST_F(LevelFlow, RestartWorksWhileTheGameIsStopped) {
    loadLevel(8);
    heroTouches("Mixer");
    engine.run(0.5);
    ASSERT_EQ(engine.time().timeScale, 0.f);
    // This reference turns false once the old manager is destroyed. The restart loads a scene with
    // the same name, so the name alone could not tell a reload from no reload.
    const qb::Ref<GameManager> before = GameManager::Instance;

    manager().RestartLevel();
    EXPECT_EQ(engine.time().timeScale, 1.f);
    // 0.9 s and then 1.05 s bracket a one-second delay: the old manager still exists at the first
    // check and a new one has replaced it at the second.
    engine.run(0.9);
    EXPECT_TRUE(before);
    engine.run(0.15);
    EXPECT_FALSE(before);
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_EQ(engine.activeSceneName(), "Levels1-10");
    EXPECT_FALSE(shown("LosePanel"));
}

// Time is stopped only after the button is pressed, so the half second already under way must keep
// counting in real time.
TEST_F(LevelFlow, HomeLoadsTheStartSceneHalfASecondOfRealTimeLater) {
    loadLevel(8);
    heroTouches("Mixer");
    engine.run(0.5);
    manager().HomeBTN_WinScreen();
    engine.time().timeScale = 0.f;  // whatever stops the game meanwhile
    engine.run(0.45);
    EXPECT_EQ(engine.activeSceneName(), "Levels1-10");
    engine.run(0.1);
    EXPECT_EQ(engine.activeSceneName(), "Start");
}

// The stored number rises only when the level played is the furthest one: 15 with 15 stored gives
// 16, but 15 with 20 stored keeps 20. At level 50 it stays 50.
struct NextCase {
    int stored;    // "Current_Level_Number" before
    int playing;   // levelToPlay
    int expected;  // "Current_Level_Number" after
};

class Next : public LevelFlow, public ::testing::WithParamInterface<NextCase> {};

TEST_P(Next, LoadsTheNextLevelOnceAndUnlocksItAfterTheFurthest) {
    const NextCase c = GetParam();
    store.setInt(keys::kCurrentLevelNumber, c.stored);
    loadLevel(c.playing);
    manager().LoadNextLevel();
    // A second press before the load must do nothing: from level 15 the level to play stays 16 and
    // does not reach 17.
    manager().LoadNextLevel();
    // There is no level after the last one: Next ends the game with its finale.
    const bool last = c.playing == kLastLevel;
    const int next = last ? c.playing : c.playing + 1;
    EXPECT_EQ(store.getInt(keys::kCurrentLevelNumber), c.expected);
    EXPECT_EQ(GameManager::levelToPlay, next);

    engine.run(1.2);
    // Checked again after the delayed load, which must not advance the number a second time.
    EXPECT_EQ(GameManager::levelToPlay, next);
    if (last)
        EXPECT_TRUE(shown("FinalePanel"));
    else
        EXPECT_TRUE(shown(levelObjectName()));
}

INSTANTIATE_TEST_SUITE_P(Progress, Next,
                         ::testing::Values(NextCase{15, 15, 16}, NextCase{20, 15, 20},
                                           NextCase{50, 50, 50}),
                         [](const auto& tested) {
                             return qb::test::paramName("Stored", tested.param.stored, "Playing",
                                                        tested.param.playing);
                         });

// LoadNextLevel is not called here, so the stored number has to advance through the win and the
// way home alone, with the same expected values as above.
TEST_P(Next, AWinUnlocksTheNextLevelWhicheverButtonFollows) {
    const NextCase c = GetParam();
    store.setInt(keys::kCurrentLevelNumber, c.stored);
    loadLevel(c.playing);
    takeStars(2);
    manager().viewNextLevelPanel();
    engine.run(1.1);
    manager().HomeBTN_WinScreen();
    engine.run(0.6);
    ASSERT_EQ(engine.activeSceneName(), "Start");
    EXPECT_EQ(store.getInt(keys::kCurrentLevelNumber), c.expected);
}

// The number asked for and the object shown need not match: 55 shows "Level45".
struct ShownLevel {
    int levelToPlay;
    const char* object;
};

class LevelObject : public LevelFlow, public ::testing::WithParamInterface<ShownLevel> {};

TEST_P(LevelObject, IsActivatedWithTheHeroInIt) {
    loadLevel(GetParam().levelToPlay);
    EXPECT_TRUE(shown(GetParam().object));
    EXPECT_EQ(manager().player.get(), &hero());
    EXPECT_EQ(camera().getComponent<CameraFollwer>()->target.get(), &hero());
    // Runs past the second look for the hero, about half a second in, so a missing hero would have
    // been logged by now.
    engine.run(0.6);
    EXPECT_EQ(log.count("The Player is Not here (Start Menu)"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelObject,
                         ::testing::Values(ShownLevel{20, "Level20"}, ShownLevel{21, "Level21"},
                                           ShownLevel{55, "Level45"}),
                         [](const auto& tested) {
                             return qb::test::paramName("Level", tested.param.levelToPlay);
                         });

// Every "Player" tag is removed while the scene is set up, so no look can find a hero. The message
// is absent at 0.45 s and logged once by 0.55 s, so the first look fails silently.
TEST_F(LevelFlow, WithoutAHeroTheSecondLookSaysSo) {
    openLevel(2, [](qb::Scene& s) {
        for (const auto& o : s.objects())
            if (o->compareTag("Player")) o->setTag("Untagged");
    });
    engine.run(0.45);
    EXPECT_EQ(log.count("The Player is Not here (Start Menu)"), 0);
    engine.run(0.1);
    EXPECT_EQ(log.count("The Player is Not here (Start Menu)"), 1);
}

}  // namespace
}  // namespace quibbo
