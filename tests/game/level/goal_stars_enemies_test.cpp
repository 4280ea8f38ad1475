// Stars, the cake, enemies and the floor, through real contacts where the contract matters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/camera_follwer.h"
#include "game/level/enemy.h"
#include "game/level/star.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// One row of table: a mixer on the hero's left, two stars and then the cake on its right.
constexpr const char* kRowLevel = R"(scene: Levels1-10
level: 6
title: One Row
table:
    ...........
    ...........
    ...........
    ...........
    ...........
    ...=MH**=C=
    ...........
    ...........
    ...........
    ...........
    ...........
solution: right right right right
)";

class Goal : public test::LevelScene {
  protected:
    void roll(qb::Key key) {
        engine.input().keyDown(key);
        engine.step();
        engine.input().keyUp(key);
        for (int i = 0; i < 100 && quibbo().rolling; ++i) engine.step();
        engine.step();
    }
    bool playing(std::string_view soundObject) {
        return named(soundObject).getComponent<qb::AudioSource>()->isPlaying();
    }
    // The row level; `adjust` changes its scene before the first frame.
    void loadWith(Adjust adjust = {}) {
        writeLevelFile("Levels1-10", kRowLevel);
        loadLevel(6, std::move(adjust));
    }
    // The level's object of this name standing on the cell (x, z).
    qb::GameObject& at(std::string_view name, int x, int z) {
        for (const auto& o : engine.activeScene().objects()) {
            const glm::vec3 p = o->transform().position();
            if (o->name() == name && std::lround(p.x) == x && std::lround(p.z) == z) return *o;
        }
        ADD_FAILURE() << "no " << name << " at (" << x << ", " << z << ")";
        return named(name);
    }
    Enemy& mixer() { return *at("Mixer", 0, -1).getComponent<Enemy>(); }
    // The floor under the level being played (each level has its own).
    Enemy& floor() {
        return *named(levelObjectName())
                    .transform()
                    .find("floor")
                    ->gameObject()
                    .getComponent<Enemy>();
    }
    CameraFollwer& follower() { return *camera().getComponent<CameraFollwer>(); }
};

TEST_F(Goal, RollingOverTwoStarsOntoTheCakeWins) {
    loadWith();
    const qb::Ref<qb::GameObject> first = at("Star", 0, 1);
    roll(qb::Key::Right);
    EXPECT_EQ(manager().currentlevelCollectedStars, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(playing("Stars-FX"));
    for (int i = 0; i < 3; ++i) roll(qb::Key::Right);

    EXPECT_EQ(manager().currentlevelCollectedStars, 2);
    EXPECT_EQ(log.count("Win"), 1);
    EXPECT_TRUE(hud().pauseFlag);
    engine.run(1.1);
    EXPECT_TRUE(shown("WinPanel"));
}

TEST_F(Goal, AStarGlowsUntilTakenAndLeavesItsBurstBehind) {
    loadWith();
    qb::GameObject& starObject = at("Star", 0, 1);
    Star& star = *starObject.getComponent<Star>();
    ASSERT_TRUE(star.starPowerUp);
    ASSERT_TRUE(star.starExpliosn);
    EXPECT_EQ(star.starPowerUp->transform().parent(), &starObject.transform());
    EXPECT_TRUE(star.starPowerUp->getComponent<qb::ParticleSystem>()->isPlaying());
    EXPECT_EQ(star.starExpliosn->transform().parent(), nullptr);
    EXPECT_EQ(star.starExpliosn->transform().position(), starObject.transform().position());
    qb::Ref<qb::GameObject> glow = star.starPowerUp;
    qb::Ref<qb::GameObject> burst = star.starExpliosn;

    roll(qb::Key::Right);
    EXPECT_FALSE(glow);
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->getComponent<qb::ParticleSystem>()->isPlaying());
}

TEST_F(Goal, AStarWithoutItsSoundWarns) {
    loadWith([](qb::Scene& s) { s.findByName("Stars-FX")->setName("Elsewhere"); });
    roll(qb::Key::Right);
    EXPECT_EQ(log.count("didn't found the starFX"), 1);
    EXPECT_EQ(manager().currentlevelCollectedStars, 1);
}

TEST_F(Goal, AnythingFallingOntoTheFloorEndsTheLevel) {
    loadWith([this](qb::Scene& s) {
        qb::GameObject& prop = object(s, "Kettle");
        prop.transform().setPosition({3.f, 0.f, 3.f});  // off the one row of table
        prop.addComponent<qb::BoxCollider>();
        prop.addComponent<qb::Rigidbody>();  // falls
    });
    engine.run(0.4);  // it lands after about 0.7 s of its fall
    EXPECT_EQ(log.count("1"), 1);
    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_TRUE(playing("DeathSound"));
    EXPECT_TRUE(hud().pauseFlag);
    engine.run(0.3);
    EXPECT_TRUE(shown("LosePanel"));
}

TEST_F(Goal, TheFloorRunsTheLosePathOnTheNextFrame) {
    loadWith();
    floor().onTriggerEnter(*hero().getComponent<qb::Collider>());
    EXPECT_EQ(floor().delay, 0.f);
    EXPECT_EQ(log.count("1"), 0);
    engine.step();
    EXPECT_EQ(log.count("1"), 1);
}

TEST_F(Goal, WithoutManagerOrHudTheDelayedDeathSaysSo) {
    loadWith([](qb::Scene& s) {
        s.findByName("GameManager")->setTag("Untagged");
        s.findByName("Levels_Canvas")->setName("Canvas");
        s.findByName("DeathSound")->setName("Quiet");
    });
    floor().onTriggerEnter(*hero().getComponent<qb::Collider>());
    engine.step();
    EXPECT_EQ(log.count("Missing: DeathSound Object!"), 1);
    EXPECT_EQ(log.count("Error: GameManager object with Tag 'GameManager' not found!"), 1);
    EXPECT_EQ(log.count("Error: Levels_Canvas object not found!"), 1);
}

TEST_F(Goal, AMixerZoomsOnceAndLeavesTheLosePathToTheHero) {
    loadWith();
    const float height = camera().transform().position().y;
    const float offsetX = follower().offset.x;
    engine.input().keyDown(qb::Key::Left);  // onto the mixer
    engine.step();
    engine.input().keyUp(qb::Key::Left);
    for (int i = 0; i < 60 && !follower().isEnabled; ++i) engine.step();
    ASSERT_TRUE(follower().isEnabled);  // the die effect has started
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_TRUE(playing("Damage-FX"));

    // While the game still runs (the lose panel stops it a quarter second after the touch),
    // the camera keeps its height and keeps up with the hero in x and z.
    engine.step(10);
    const glm::vec3 cameraAt = camera().transform().position();
    EXPECT_NEAR(cameraAt.x, hero().transform().position().x + follower().offset.x, 0.05f);
    EXPECT_NEAR(cameraAt.z, hero().transform().position().z, 0.05f);
    EXPECT_EQ(cameraAt.y, height);
    engine.step(10);
    EXPECT_NEAR(camera().fieldOfView, 50.f - 18.f, 1e-3f);
    EXPECT_NEAR(follower().offset.x, offsetX + 0.2f, 1e-4f);

    follower().applyDieEffect();  // a second touch
    engine.step(25);
    EXPECT_NEAR(camera().fieldOfView, 32.f, 1e-3f);
    engine.run(1.0);
    // The mixer's own delayed death ("1") never runs: the hero's touch ("2") is the one.
    EXPECT_EQ(log.count("2"), 1);
    EXPECT_EQ(log.count("1"), 0);
    EXPECT_EQ(log.count("Player Died"), 1);
}

TEST_F(Goal, WithoutTheHitSoundAMixerKillsAfterItsDelay) {
    loadWith([](qb::Scene& s) { s.findByName("Damage-FX")->setName("Quiet"); });
    mixer().onTriggerEnter(*hero().getComponent<qb::Collider>());
    engine.run(0.25);
    EXPECT_EQ(log.count("1"), 0);
    engine.run(0.1);
    EXPECT_EQ(log.count("1"), 1);
    EXPECT_EQ(log.count("Player Died"), 1);
}

}  // namespace
}  // namespace quibbo
