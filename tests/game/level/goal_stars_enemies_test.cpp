// Stars, the cake, enemies and the floor, through real contacts where the contract matters.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/camera_follwer.h"
#include "game/level/enemy.h"
#include "game/level/star.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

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
    // A scene with an extra object; `setUp` gets the scene after the rest is built.
    void loadWith(std::function<void(qb::Scene&)> setUp) { loadLevel(6, std::move(setUp)); }
    void addStar(qb::Scene& s, std::string name, glm::vec3 at) {
        trigger(s, std::move(name), "Untagged", at).addComponent<Star>();
    }
    qb::GameObject& addEnemy(qb::Scene& s, std::string name, glm::vec3 at, glm::vec3 size) {
        qb::GameObject& o = trigger(s, std::move(name), "Untagged", at, size);
        o.addComponent<Enemy>();
        return o;
    }
    qb::Camera& camera() { return *named("Main Camera").getComponent<qb::Camera>(); }
    CameraFollwer& follower() { return *named("Main Camera").getComponent<CameraFollwer>(); }
};

TEST_F(Goal, RollingOverTwoStarsOntoTheCakeWins) {
    loadWith([this](qb::Scene& s) {
        addStar(s, "Star1", {0.f, 0.f, 1.f});
        addStar(s, "Star2", {0.f, 0.f, 2.f});
    });
    roll(qb::Key::Right);
    EXPECT_EQ(manager().currentlevelCollectedStars, 1);
    EXPECT_EQ(engine.activeScene().findByName("Star1"), nullptr);
    EXPECT_TRUE(playing("Stars-FX"));
    for (int i = 0; i < 3; ++i) roll(qb::Key::Right);

    EXPECT_EQ(manager().currentlevelCollectedStars, 2);
    EXPECT_EQ(log.count("Win"), 1);
    EXPECT_TRUE(hud().pauseFlag);
    engine.run(1.1);
    EXPECT_TRUE(shown("WinPanel"));
}

TEST_F(Goal, AStarGlowsUntilTakenAndLeavesItsBurstBehind) {
    loadWith([this](qb::Scene& s) { addStar(s, "Star", {0.f, 0.f, 1.f}); });
    Star& star = *named("Star").getComponent<Star>();
    ASSERT_TRUE(star.starPowerUp);
    ASSERT_TRUE(star.starExpliosn);
    EXPECT_EQ(star.starPowerUp->transform().parent(), &named("Star").transform());
    EXPECT_TRUE(star.starPowerUp->getComponent<qb::ParticleSystem>()->isPlaying());
    EXPECT_EQ(star.starExpliosn->transform().parent(), nullptr);
    EXPECT_EQ(star.starExpliosn->transform().position(), glm::vec3(0.f, 0.f, 1.f));
    qb::Ref<qb::GameObject> glow = star.starPowerUp;
    qb::Ref<qb::GameObject> burst = star.starExpliosn;

    roll(qb::Key::Right);
    EXPECT_FALSE(glow);
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->getComponent<qb::ParticleSystem>()->isPlaying());
}

TEST_F(Goal, AStarWithoutItsSoundWarns) {
    loadWith([this](qb::Scene& s) {
        addStar(s, "Star", {0.f, 0.f, 1.f});
        s.findByName("Stars-FX")->setName("Elsewhere");
    });
    roll(qb::Key::Right);
    EXPECT_EQ(log.count("didn't found the starFX"), 1);
    EXPECT_EQ(manager().currentlevelCollectedStars, 1);
}

TEST_F(Goal, AnythingFallingOntoTheFloorEndsTheLevel) {
    loadWith([this](qb::Scene& s) {
        addEnemy(s, "floor", {0.f, -3.f, 0.f}, {20.f, 0.5f, 20.f});
        qb::GameObject& prop = object(s, "Kettle");
        prop.transform().setPosition({3.f, 0.f, 3.f});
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
    loadWith([this](qb::Scene& s) { addEnemy(s, "floor", {0.f, -3.f, 0.f}, glm::vec3(1.f)); });
    Enemy& floor = *named("floor").getComponent<Enemy>();
    floor.onTriggerEnter(*hero().getComponent<qb::Collider>());
    EXPECT_EQ(floor.delay, 0.f);
    EXPECT_EQ(log.count("1"), 0);
    engine.step();
    EXPECT_EQ(log.count("1"), 1);
}

TEST_F(Goal, WithoutManagerOrHudTheDelayedDeathSaysSo) {
    loadWith([this](qb::Scene& s) {
        addEnemy(s, "floor", {0.f, -3.f, 0.f}, glm::vec3(1.f));
        s.findByName("GameManager")->setTag("Untagged");
        s.findByName("Levels_Canvas")->setName("Canvas");
        s.findByName("DeathSound")->setName("Quiet");
    });
    named("floor").getComponent<Enemy>()->onTriggerEnter(*hero().getComponent<qb::Collider>());
    engine.step();
    EXPECT_EQ(log.count("Missing: DeathSound Object!"), 1);
    EXPECT_EQ(log.count("Error: GameManager object with Tag 'GameManager' not found!"), 1);
    EXPECT_EQ(log.count("Error: Levels_Canvas object not found!"), 1);
}

TEST_F(Goal, AnEnemyZoomsOnceAndLeavesTheLosePathToTheHero) {
    loadWith([this](qb::Scene& s) { addEnemy(s, "Ant", {0.f, 0.f, 1.f}, glm::vec3(0.4f)); });
    roll(qb::Key::Right);  // onto the enemy: the die effect starts
    EXPECT_TRUE(follower().isEnabled);
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_TRUE(playing("Damage-FX"));
    engine.step(20);
    EXPECT_NEAR(camera().fieldOfView, 50.f - 18.f, 1e-3f);
    EXPECT_NEAR(follower().offset.x, 8.2f, 1e-4f);
    // The camera keeps its height and keeps up with the hero in x and z.
    const glm::vec3 at = named("Main Camera").transform().position();
    EXPECT_NEAR(at.x, hero().transform().position().x + follower().offset.x, 0.05f);
    EXPECT_NEAR(at.z, hero().transform().position().z, 0.05f);
    EXPECT_EQ(at.y, 10.f);

    follower().applyDieEffect();  // a second touch
    engine.step(25);
    EXPECT_NEAR(camera().fieldOfView, 32.f, 1e-3f);
    engine.run(1.0);
    EXPECT_FALSE(shown("LosePanel"));
}

TEST_F(Goal, WithoutTheHitSoundAnEnemyKillsAfterItsDelay) {
    loadWith([this](qb::Scene& s) {
        addEnemy(s, "Ant", {0.f, -3.f, 0.f}, glm::vec3(1.f));
        s.findByName("Damage-FX")->setName("Quiet");
    });
    named("Ant").getComponent<Enemy>()->onTriggerEnter(*hero().getComponent<qb::Collider>());
    engine.run(0.25);
    EXPECT_EQ(log.count("1"), 0);
    engine.run(0.1);
    EXPECT_EQ(log.count("1"), 1);
    EXPECT_EQ(log.count("Player Died"), 1);
}

}  // namespace
}  // namespace quibbo
