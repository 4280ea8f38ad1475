// The kitchen props in the real level scenes, with the real hero, through swipes: what blocks,
// what kills and when, what slows and what throws.
#include <algorithm>
#include <optional>

#include "engine/anim/animator.h"
#include "game/content/level_simulator.h"
#include "game/level/animator_run_manager.h"
#include "game/level/cake_vertical_mover.h"
#include "game/level/game_manager.h"
#include "game/level/kettle_animation.h"
#include "game/level/level_numbers.h"
#include "game/level/linear_move_manager.h"
#include "game/level/mixers_animation_manager.h"
#include "game/level/plate.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

using enum Move;

Move opposite(Move m) {
    switch (m) {
        case Up:
            return Down;
        case Down:
            return Up;
        case Left:
            return Right;
        case Right:
            break;
    }
    return Left;
}

class PropsInLevels : public LevelSceneTest {
  protected:
    template <class T>
    T& prop() {
        T* found = engine.findObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Frames until `ready` holds (at most ten seconds).
    template <class F>
    void waitUntil(F ready) {
        // 600 frames of 1/60 s make the ten seconds. The condition is asked once more after the
        // loop, so running out of time fails the test.
        for (int i = 0; i < 600 && !ready(); ++i) engine.step();
        ASSERT_TRUE(ready());
    }
};

TEST_F(PropsInLevels, ADoorBlocksTheWayUntilItsButtonIsPressed) {
    playLevel(12);
    play({Up, Up, Up, Up});
    ASSERT_EQ(heroCell(), (GridCell{-1, 0}));
    // Up is towards -x, so an open door would let this swipe reach (-2, 0). The same swipe does so
    // at the end of the next sequence, after the detour over the button.
    swipe(Up);
    EXPECT_EQ(heroCell(), (GridCell{-1, 0})) << "rolled through the shut door";
    play({Left, Left, Left, Right, Right, Right, Up});
    EXPECT_EQ(heroCell(), (GridCell{-2, 0}));
    EXPECT_EQ(log.count("Player Died"), 0);
}

TEST_F(PropsInLevels, TheWhiskKillsOnlyWhileItSpins) {
    for (bool spinning : {false, true}) {
        SCOPED_TRACE(spinning ? "spinning" : "resting");
        playLevel(15);
        play({Up, Up, Up, Right, Right, Right});
        auto& mixer = prop<MixersAnimationManager>();
        // The phase alone is not enough: the timer must also have passed 1.2, so that the swipe
        // does not start at an arbitrary point of the phase.
        waitUntil([&] { return mixer.spinning() == spinning && mixer.timer > 1.2f; });
        swipe(Right);
        EXPECT_EQ(log.count("Player Died"), spinning ? 1 : 0);
        // The cell is read only in the resting round, because heroCell() needs a live hero and the
        // spinning whisk has removed it.
        if (!spinning) {
            EXPECT_EQ(heroCell(), (GridCell{-2, 0}));
        }
        // Both rounds share one log, so a death left in it would be counted again in the next.
        log.clear();
    }
}

TEST_F(PropsInLevels, TheKettlesSteamKillsOnlyWhileItsLidIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        playLevel(14);
        play({Up, Up, Up});
        auto* lid = engine.findObjectOfType<KettleAnimation>()->anim.get();
        ASSERT_NE(lid, nullptr);
        // Just after the lid has moved, so that the whole roll lies in one phase.
        waitUntil([&] { return lid->getBool("is_close") == open; });
        // With open true, the first wait ends while is_close is true and this one when it turns
        // false, so the lid has just opened; with open false it is the reverse.
        waitUntil([&] { return lid->getBool("is_close") != open; });
        swipe(Up);
        // If the first swipe already killed the hero, this one does nothing harmful, since swipe()
        // checks that there is a hero before waiting for its roll.
        swipe(Up);
        EXPECT_EQ(log.count("Player Died"), open ? 1 : 0);
        log.clear();
    }
}

TEST_F(PropsInLevels, BurnersKillUntilTheButtonPutsThemOut) {
    playLevel(13);
    play({Right, Up, Up, Up});
    engine.run(0.5);
    EXPECT_EQ(log.count("Player Died"), 1);
    // "2" is the line logged by the same lose branch that a mixer hit takes.
    EXPECT_EQ(log.count("2"), 1);
}

TEST_F(PropsInLevels, JamSlowsTheRollInsideAndSpeedsItUpOnLeaving) {
    playLevel(11);
    play({Up, Left, Left, Left});
    // beginSwipe() returns without waiting for the roll, so the loop below can time it; the
    // swipe's own three frames are not in the count.
    beginSwipe(Up);
    int frames = 0;
    for (; frames < 200 && hero()->rolling; ++frames) engine.step();
    EXPECT_FLOAT_EQ(hero()->speed, 80.f);
    EXPECT_GT(frames, 50) << "a roll into jam takes about a second";
    swipe(Up);
    EXPECT_FLOAT_EQ(hero()->speed, 600.f);
    EXPECT_EQ(heroCell(), (GridCell{0, -2}));
}

TEST_F(PropsInLevels, TheToasterThrowsTheHeroUpAndItLandsOnItsCell) {
    playLevel(19);
    play({Up, Left, Left, Right, Right, Up, Up});
    ASSERT_EQ(heroCell(), (GridCell{-1, 0}));
    float highest = 0.f;
    for (int i = 0; i < 180; ++i) {
        engine.step();
        // The peak is kept frame by frame, because after three seconds the hero is back at its
        // resting height of 0.5.
        highest = std::max(highest, heroObject()->transform().position().y);
    }
    EXPECT_GT(highest, 0.6f);
    EXPECT_NEAR(heroObject()->transform().position().y, 0.5f, 1e-3f);
    EXPECT_EQ(heroCell(), (GridCell{-1, 0}));
    swipe(Left);  // and it rolls on as before
    EXPECT_EQ(heroCell(), (GridCell{-1, -1}));
}

TEST_F(PropsInLevels, ThePlateFlingsTheHeroOntoTheCake) {
    playLevel(17);
    play({Right, Left, Left, Up, Up, Right, Right});
    EXPECT_EQ(log.count("trig for winanimation"), 1);
    // The hero reaches the cake through the air, not by a roll, so swipe() does not wait for it
    // and the flight gets its own time.
    engine.run(2.2);
    EXPECT_EQ(heroCell(), layoutOf(17).cake);
    EXPECT_EQ(log.count("Win"), 1);
    // The win panel follows the cake by a second, hence a little more than that.
    engine.run(1.1);
    EXPECT_TRUE(active("WinPanel"));
}

// A knife's cleaver and a teapot's steam, each crossed just after a strike and just as one
// begins.
struct Striker {
    const char* name;
    int level;
    std::vector<Move> to;  // the cell before the struck one
    Move into;             // and twice on, through it
};

class StrikersInLevels : public PropsInLevels, public ::testing::WithParamInterface<Striker> {};

TEST_P(StrikersInLevels, KillOnlyWhileTheyStrike) {
    const Striker& c = GetParam();
    for (bool striking : {false, true}) {  // a death ends the level: last
        SCOPED_TRACE(striking ? "striking" : "resting");
        playLevel(c.level);
        play(c.to);
        auto& beat = prop<AnimatorRunManager>();
        waitUntil([&] { return beat.striking() != striking; });
        waitUntil([&] { return beat.striking() == striking; });
        swipe(c.into);
        swipe(c.into);
        EXPECT_EQ(log.count("Player Died"), striking ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(KnifeAndTeapot, StrikersInLevels,
                         ::testing::Values(Striker{"Cleaver", 41, {Up, Up, Up}, Up},
                                           Striker{"Steam", 42, {Right, Right, Right}, Right}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PropsInLevels, WaterSwallowsTheHeroWithASplash) {
    playLevel(44);
    play({Up, Up, Up});  // (-1, 0) up into the basin at (-2, 0)
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_NE(engine.find("Splash"), nullptr);
}

TEST_F(PropsInLevels, EachPressOfTheSwitchSwingsItsDoorTheOtherWay) {
    playLevel(43);
    qb::Animator& door = *engine.find("Door")->getComponent<qb::Animator>();
    play({Up, Up, Up});  // onto the switch
    EXPECT_TRUE(door.isInState("Open"));
    play({Down, Up});
    EXPECT_FALSE(door.isInState("Open"));
    swipe(Up);
    EXPECT_EQ(heroCell(), (GridCell{-2, 0})) << "rolled through the shut door";
    play({Down, Up, Up});
    EXPECT_EQ(heroCell(), (GridCell{-3, 0}));
}

TEST_F(PropsInLevels, TheCakeComesDownOffItsStandOnlyWhileItsButtonIsHeld) {
    playLevel(45);
    auto& cake = prop<CakeVerticalMover>();
    const auto height = [&] { return cake.transform().localPosition().y; };
    qb::Animator& spatulas = *engine.find("Spatulas")->getComponent<qb::Animator>();
    EXPECT_GT(height(), 1.f);
    play({Up, Up, Right, Right, Up, Up, Left});  // onto the button beside the cake
    engine.run(1.2);
    EXPECT_LT(height(), 0.2f);
    EXPECT_FALSE(spatulas.enabled()) << "the spatulas wave on while the button is held";
    swipe(Right);  // off it: the cake rises and the spatulas wave again
    engine.run(1.2);
    EXPECT_GT(height(), 1.f);
    EXPECT_TRUE(spatulas.enabled());
    play({Left, Left});  // back over the button too soon for the cake to be down
    EXPECT_EQ(heroCell(), (GridCell{-3, 1}));
    EXPECT_EQ(log.count("Win"), 0);
}

TEST_F(PropsInLevels, ASpringDoorIsOpenOnlyWhileItsButtonIsHeld) {
    playLevel(46);
    qb::Animator& door = *engine.find("Door")->getComponent<qb::Animator>();
    play({Up, Up});  // onto the spring button under the first door
    EXPECT_TRUE(door.isInState("Open"));
    play({Left, Right});
    EXPECT_TRUE(door.isInState("Open"));
    swipe(Left);
    engine.run(0.6);
    EXPECT_FALSE(door.isInState("Open"));
    play({Right, Up});
    EXPECT_EQ(heroCell(), (GridCell{-1, 0})) << "stepped from the button through its door";
}

TEST_F(PropsInLevels, ABallsBowlKeepsTheHeroOut) {
    playLevel(47);
    swipe(Up);  // the bowl at (1, 0)
    EXPECT_EQ(heroCell(), layoutOf(47).hero);
    EXPECT_EQ(log.count("Player Died"), 0);
}

// The plate's throw carries the hero over the table to the cake and takes no star on the way:
// a throw that passed a star would let a short way to the plate win with one star more than
// the level means. Every level with a plate, from every side the plate can be reached, the
// hazards taken away and the dome already lifted.
TEST_F(PropsInLevels, ThePlatesThrowTakesNoStar) {
    for (int n : {17, 27, 29, 30, 37}) {
        const LevelLayout layout = layoutOf(n);
        const auto plate =
            std::find_if(layout.props.begin(), layout.props.end(),
                         [](const PropLayout& p) { return p.kind == PropKind::Plate; });
        ASSERT_NE(plate, layout.props.end());
        for (Move onto : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            const GridCell from = rolledCell(plate->cell(), opposite(onto));
            const PropLayout* there = layout.propAt(from);
            if (!layout.hasTable(from) || (there && there->solid()) ||
                std::count(layout.stars.begin(), layout.stars.end(), from))
                continue;
            SCOPED_TRACE("level " + std::to_string(n) + ", onto the plate " +
                         std::string(moveName(onto)));
            playLevel(n);
            for (qb::GameObject* hazard : engine.findGameObjectsWithTag("Mixer"))
                hazard->setActive(false);
            heroObject()->transform().setPosition(glm::vec3(float(from.x), 0.5f, float(from.z)));
            prop<Plate>().isCakeCovered = false;
            engine.step(2);
            swipe(onto);
            engine.run(2.5);
            EXPECT_EQ(log.count("trig for winanimation"), 1);
            EXPECT_EQ(GameManager::Instance->currentlevelCollectedStars, 0);
            log.clear();
        }
    }
}

// A pause changes nothing of a kettle's, a whisk's or an ant's rhythm, not even a change that
// falls due while the game is stopped: the hint counts on the props keeping the game's time.
TEST_F(PropsInLevels, PausesLeaveTheTimedPropsRhythmAsItWas) {
    const auto phases = [this] {
        std::vector<TimedPhase> all;
        for (auto* kettle : engine.findObjectsOfType<KettleAnimation>())
            all.push_back(kettle->phase());
        for (auto* whisk : engine.findObjectsOfType<MixersAnimationManager>())
            all.push_back(whisk->phase());
        for (auto* ant : engine.findObjectsOfType<LinearMoveManager>()) all.push_back(ant->phase());
        for (auto* beat : engine.findObjectsOfType<AnimatorRunManager>())
            all.push_back(beat->phase());
        return all;
    };
    for (int n : {22, 23, 28, 48, 49}) {  // two kettles, two whisks, two ants, knives, teapots
        std::vector<TimedPhase> unpaused;
        for (bool pausing : {false, true}) {
            startLevel(engine, n);
            waitForNextScene(levelSceneName(n));
            // Twelve seconds of game, stopped for five frames after every ten when pausing.
            for (int frame = 0; frame < 12 * 60; ++frame) {
                engine.step();
                if (pausing && frame % 10 == 9) {
                    engine.time().timeScale = 0.f;
                    engine.step(5);
                    engine.time().timeScale = 1.f;
                }
            }
            if (!pausing) {
                unpaused = phases();
                continue;
            }
            const std::vector<TimedPhase> paused = phases();
            ASSERT_EQ(paused.size(), unpaused.size());
            for (std::size_t i = 0; i < paused.size(); ++i)
                EXPECT_TRUE(paused[i].sameAs(unpaused[i], engine.frameSeconds()))
                    << "level " << n << ", prop " << i << ": stage " << paused[i].stage << " at "
                    << paused[i].seconds << " s, unpaused " << unpaused[i].stage << " at "
                    << unpaused[i].seconds << " s";
        }
    }
}

}  // namespace
}  // namespace quibbo::test
