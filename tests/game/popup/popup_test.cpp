// The coin popup (starting coins, music paused while it plays, its switch), the coins'
// animation and the prize window's flight and restore.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/text.h"
#include "game/popup/coins_animation.h"
#include "game/popup/reward_window.h"
#include "game/rewards/rewards_fixture.h"

namespace quibbo::test {
namespace {

// Drives AnmationTest, CoinsAnimation and RewardWindow through an engine that the tests advance
// with step and run. The Popup fixture hides the glow, spark and text it builds, so a later
// activeSelf check shows what the popup itself turned on. The Window fixture poses its target
// unlike the prize, so the flight can be read from the prize's transform. Tests start an action,
// run to a time on either side of an expected change, then compare object state, stored coins and
// log lines. The registered instance and the allowAnimation switch are static, so popups share
// them.
class Popup : public RewardsTest {
  protected:
    // The component is added before gameObjects and coinsValue are assigned, so its waking code
    // cannot use them. Each call overwrites glow, spark and coins, which then refer to the newest
    // popup's parts.
    AnmationTest& popup() {
        qb::GameObject& o = uiObject("Popup");
        AnmationTest& p = o.addComponent<AnmationTest>();
        glow = &uiObject("Glow");
        spark = &uiObject("Spark");
        // Without this, activating the spark could start the effect by itself, and isPlaying would
        // no longer prove that the popup played it.
        spark->addComponent<qb::ParticleSystem>().playOnAwake = false;
        coins = &uiObject("CoinsText").addComponent<qb::Text>();
        for (qb::GameObject* g : {glow, spark, &coins->gameObject()}) g->setActive(false);
        // The order counts: element 1 is the one whose particle system is played, as the
        // missing-component message below shows.
        p.gameObjects = {glow, spark};
        p.coinsValue = coins;
        return p;
    }
    qb::GameObject* glow = nullptr;
    qb::GameObject* spark = nullptr;
    qb::Text* coins = nullptr;
};

TEST_F(Popup, TheFirstPopupOfAnInstallPaysTheStartingCoinsOnce) {
    AnmationTest& first = popup();
    EXPECT_EQ(AnmationTest::instance.get(), &first);
    EXPECT_EQ(store().getInt("TotalCoins"), 50);
    EXPECT_EQ(log.count("New Player detected! Starting balance set to 50."), 1);

    // 7 differs from both 0 and 50, so a second payment would show whether it set the balance to
    // 50 or added to it.
    store().setInt("TotalCoins", 7);
    AnmationTest& second = popup();
    EXPECT_EQ(AnmationTest::instance.get(), &first) << "the live one stays registered";
    EXPECT_EQ(store().getInt("TotalCoins"), 7);
    EXPECT_EQ(log.count("New Player detected! Starting balance set to 50."), 1);

    // The first popup must be gone before the next one wakes. The second is still alive but never
    // took over the registration, so the third can claim it.
    engine.destroy(first.gameObject());
    engine.step();
    AnmationTest& third = popup();
    EXPECT_EQ(AnmationTest::instance.get(), &third) << "a dead popup is replaced";
    (void)second;
}

TEST_F(Popup, PlaysForXTimeWithTheMusicPaused) {
    qb::AudioSource& player = music();
    AnmationTest& p = popup();
    engine.step();
    // DailyRewardAD obeys this static switch, so the test turns it on itself.
    AnmationTest::allowAnimation = true;
    p.DailyRewardAD();
    p.ShowCoinsAmount("25");
    EXPECT_EQ(log.count("DailyRewardAD StartRotate"), 1);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(coins->gameObject().activeSelf());
    EXPECT_EQ(coins->text, "+25");
    EXPECT_TRUE(spark->getComponent<qb::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(player.isPlaying());

    // The two runs bracket the popup's length: still shown after 0.9 s, hidden and the music back
    // after 1.1 s.
    engine.run(0.9);
    EXPECT_TRUE(glow->activeSelf());
    engine.run(0.2);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_TRUE(player.isPlaying());
}

// The test never sets the switch, so it relies on allowAnimation being off when the body starts.
TEST_F(Popup, TheSwitchKeepsTheDailyRewardPopupHiddenButTheTextStillChanges) {
    AnmationTest& p = popup();
    p.DailyRewardAD();
    p.ShowCoinsAmount("25");
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(log.count("StartRotate"), 0);
    EXPECT_EQ(coins->text, "+25");

    p.FortuneWheelSound();  // the wheel's popup does not ask the switch
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(Popup, ASparkWithoutAParticleEffectIsAnErrorAndTheRestPlays) {
    AnmationTest& p = popup();
    p.gameObjects[1] = &uiObject("PlainSpark");
    p.StartRotate();
    EXPECT_TRUE(
        log.contains("Object 'itemspark' (Element 1) is missing a Particle System component!"));
    EXPECT_TRUE(glow->activeSelf());
    // The pending StopRotate shows that the error did not keep the popup from scheduling its own
    // end.
    EXPECT_TRUE(p.isInvoking("StopRotate"));
}

TEST_F(Popup, CoinsAnimationTurnsTheBorderAndHidesTheCoinsLater) {
    qb::GameObject& holder = uiObject("Coins");
    CoinsAnimation& animation = holder.addComponent<CoinsAnimation>();
    qb::GameObject& border = uiObject("Border");
    qb::Image& coin = uiObject("Coin").addComponent<qb::Image>();
    animation.coinBorder = border;
    animation.coins = {coin};
    animation.RoatationAngle = 90.f;
    animation.CoinsTweening();
    // At 1.1 s the turn has reached its 90 degrees and the coin is still visible; at 1.25 s the
    // coin is hidden. The hiding therefore falls between these two times.
    engine.run(1.1);
    EXPECT_NEAR(border.transform().eulerAngles().z, 90.f, 0.01f);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    engine.run(0.15);
    EXPECT_FALSE(coin.gameObject().activeSelf());
}

class Window : public RewardsTest {
  protected:
    // Everything is wired before the closing step, so the window's first frame sees all its parts.
    // Both alphas start at 0, so a later 1 can only come from the show.
    Window() {
        qb::GameObject& o = uiObject("RewardWindow");
        window = &o.addComponent<RewardWindow>();
        window->group = o.addComponent<qb::LayerGroup>();
        window->group->alpha = 0.f;
        target = &uiObject("Target", &o);
        target->transform().setPosition({300.f, 500.f, 0.f});
        // Rotation and scale differ from the prize's as well as position, so the flight has to
        // match all three.
        target->transform().setEulerAngles({0.f, 0.f, 30.f});
        target->transform().setLocalScale({2.f, 2.f, 2.f});
        window->rewardTargetPosition = *target;
        qb::GameObject& shine = uiObject("Shine", &o);
        window->shineGroup = shine.addComponent<qb::LayerGroup>();
        window->shineGroup->alpha = 0.f;
        window->flares = uiObject("Flares", &o);
        // The prize starts outside the window's own tree, which makes its return to the old parent
        // on Hide observable.
        shelf = &uiObject("Shelf");
        prize = &uiObject("Prize", shelf);
        prize->transform().setPosition({40.f, 60.f, 0.f});
        engine.step();
    }
    RewardWindow* window = nullptr;
    qb::GameObject* target = nullptr;
    qb::GameObject* shelf = nullptr;
    qb::GameObject* prize = nullptr;
};

TEST_F(Window, FliesThePrizeToTheTargetThenShinesAndPutsItBackOnHide) {
    int arrived = 0, completed = 0;
    window->onRewardAnimation.addListener([&] { ++arrived; });
    EXPECT_TRUE(window->ShowReward(*prize, [&] { ++completed; }));
    EXPECT_EQ(window->group->alpha, 1.f);
    EXPECT_FALSE(window->flares->activeSelf());
    // A refused call must also drop its callback: had it been kept, completed would gain 100 and
    // the check for 1 after Hide would fail.
    EXPECT_FALSE(window->ShowReward(*prize, [&] { completed += 100; })) << "one show at a time";

    engine.run(0.55);
    EXPECT_EQ(arrived, 1);
    const glm::vec3 p = prize->transform().position();
    EXPECT_NEAR(p.x, 300.f, 0.01f);
    EXPECT_NEAR(p.y, 500.f, 0.01f);
    EXPECT_NEAR(prize->transform().localScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(prize->transform().eulerAngles().z, 30.f, 0.01f);
    // During the show the prize sits directly after the target in sibling order.
    EXPECT_EQ(prize->transform().siblingIndex(), target->transform().siblingIndex() + 1);

    // By 1.4 s in all the shine is complete and showing() is false, yet the prize stays at the
    // target until Hide is called.
    engine.run(0.3 + 0.55);
    EXPECT_TRUE(window->flares->activeSelf());
    EXPECT_EQ(window->shineGroup->alpha, 1.f);
    EXPECT_FALSE(window->showing());

    window->Hide();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(window->group->alpha, 0.f);
    EXPECT_EQ(window->shineGroup->alpha, 0.f);
    EXPECT_EQ(prize->transform().parent(), &shelf->transform());
    EXPECT_NEAR(prize->transform().position().x, 40.f, 0.01f);
    EXPECT_NEAR(prize->transform().localScale().x, 1.f, 1e-4f);
    // Hiding again with nothing on show still runs the callback, so a callback passed to
    // ShowReward must tolerate repeated calls.
    window->Hide();
    EXPECT_EQ(completed, 2) << "the callback is kept";
}

TEST_F(Window, HideCutsTheFlightShortAndStillRestores) {
    window->ShowReward(*prize, nullptr);
    // 0.2 s is before the arrival, so Hide has to stop a moving prize. It also has to accept the
    // null callback given above.
    engine.run(0.2);
    window->Hide();
    EXPECT_FALSE(window->showing());
    EXPECT_NEAR(prize->transform().position().y, 60.f, 0.01f);
    EXPECT_TRUE(window->ShowReward(*prize, nullptr)) << "ready for the next prize";
}

}  // namespace
}  // namespace quibbo::test
