// The fortune wheel: which sector an angle lands on, the ticks, the spin from tap to closed
// panel, and the prize paid from a sector's digits.
#include "game/rewards/fortune_wheel.h"

#include <numeric>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/button.h"
#include "rewards_fixture.h"

namespace quibbo::test {
namespace {

TEST(WheelSectors, TheTargetAngleFromTheStartPicksTheSector) {
    // The target is a turn added to the start. 100 + 360 is 460, which leaves 100 after a full
    // circle, and at 45 degrees a sector that is index 2. With six sectors of 60 degrees, 1000
    // leaves 280, index 4.
    struct Case {
        float start, target;
        int sectors, winner;
    } cases[] = {
        {0.f, 725.f, 8, 0},   {0.f, 1079.f, 8, 7},  {0.f, 360.f, 8, 0},  {100.f, 360.f, 8, 2},
        {-90.f, 720.f, 8, 6}, {350.f, 370.f, 8, 0}, {0.f, 1000.f, 6, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.start << " + " << k.target);
        EXPECT_EQ(FortuneWheel::sectorFor(k.start, k.target, k.sectors), k.winner);
    }
}

// Digits are joined across other characters, so "1x2" is 12. The digit text keeps its leading
// zeros while the value does not. No digits, or a number too large for an int, gives no prize.
TEST(WheelSectors, TheDigitsOfAnIdAreThePrize) {
    std::string digits;
    EXPECT_EQ(FortuneWheel::prizeOf("coins_0050", &digits), 50);
    EXPECT_EQ(digits, "0050");
    EXPECT_EQ(FortuneWheel::prizeOf("1x2"), 12);
    EXPECT_EQ(FortuneWheel::prizeOf("jackpot"), std::nullopt);
    EXPECT_EQ(FortuneWheel::prizeOf("99999999999"), std::nullopt);
}

TEST(WheelSectors, TicksAtMostOncePerFrameAndDropsTheOvershoot) {
    WheelTicker fast{5.f, 5.f};
    // 12 degrees covers more than two steps of 5, yet a frame reports a single tick.
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(fast.advance(12.f));
    WheelTicker slow{5.f, 5.f};
    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) ticks += slow.advance(1.f);
    EXPECT_EQ(ticks, 12) << "every fifth frame at 1 degree a frame";
}

// A wheel with eight sectors of 45 degrees inside a panel. The panel is left closed, so each test
// opens it and sees the sectors appear from the start.
class Wheel : public RewardsTest {
  protected:
    Wheel() {
        panel = &uiObject("SpinTheWheelPanel");
        root = &uiObject("Wheel", panel);
        wheel = &root->addComponent<FortuneWheel>();
        wheel->SpinTheWheelPanel = *panel;
        wheel->rotationRoot = uiObject("Disc", root);
        spin = &uiObject("Spin", panel).addComponent<qb::Button>();
        wheel->spinBTN = *spin;
        // Index 0 has leading zeros, to tell the shown text from the paid number, and index 3 has
        // no digits at all.
        const char* ids[] = {"0050", "10", "20", "none", "30", "40", "60", "100"};
        for (const char* id : ids) {
            WheelItem item;
            item.id = id;
            item.image = uiObject("Sector", wheel->rotationRoot.get()).addComponent<qb::Image>();
            wheel->items.push_back(std::move(item));
        }
        panel->setActive(false);
        engine.step();
    }
    qb::GameObject* panel = nullptr;
    qb::GameObject* root = nullptr;
    FortuneWheel* wheel = nullptr;
    qb::Button* spin = nullptr;
};

TEST_F(Wheel, SectorsPopInOneAfterAnother) {
    panel->setActive(true);
    EXPECT_EQ(wheel->items[0].image->gameObject().transform().localScale().x, 0.f);
    engine.run(0.12);
    EXPECT_EQ(wheel->items[0].image->gameObject().transform().localScale().x, 1.f);
    EXPECT_EQ(wheel->items[1].image->gameObject().transform().localScale().x, 0.f);
    // 0.37 s after opening, the second sector has reached full size as well.
    engine.run(0.25);
    EXPECT_EQ(wheel->items[1].image->gameObject().transform().localScale().x, 1.f);
}

TEST_F(Wheel, OneFullTurnPaysTheSectorAtTheStartOnceAndClosesThePanel) {
    CoinManager& coins = wallet();
    qb::GameObject& popupObject = uiObject("Popup");
    AnmationTest& popup = popupObject.addComponent<AnmationTest>();
    popup.gameObjects = {uiObject("Glow", &popupObject)};
    popup.coinsValue = uiObject("Amount", &popupObject).addComponent<qb::Text>();
    int chosen = 0;
    wheel->items[0].OnChoosen.addListener([&] { ++chosen; });
    // Equal limits take the chance out of the spin: exactly one turn, ending on sector 0 where it
    // began.
    wheel->minAngle = wheel->maxAngle = 360.f;
    panel->setActive(true);
    engine.step();

    wheel->Spin();
    EXPECT_FALSE(spin->interactable);
    engine.run(3.0);
    wheel->Spin();    // no second spin while it turns
    engine.run(1.1);  // the shortest turn takes 4 s
    EXPECT_EQ(chosen, 1);
    // The opening 50 plus the 50 read from "0050"; the popup keeps the digits as written.
    EXPECT_EQ(coins.totalCoins, 100);
    EXPECT_EQ(store().getInt("Coins"), 100);  // one balance under both keys
    EXPECT_EQ(popup.coinsValue->text, "+0050");
    EXPECT_TRUE(AnmationTest::allowAnimation);
    EXPECT_TRUE(log.contains("Coin Name : Popup 50 0050"));
    EXPECT_NEAR(qb::eulerFromQuat(wheel->rotationRoot->transform().rotation()).z, 0.f, 0.5f);
    EXPECT_TRUE(panel->activeSelf());
    // The button stays locked after the prize is paid, until the panel has closed.
    EXPECT_FALSE(spin->interactable);
    engine.run(3.0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(spin->interactable);
    EXPECT_FALSE(wheel->isSpinning);
}

TEST_F(Wheel, ASpinSlowsToAStopWithinFourToSixSecondsOnTheSectorThatWins) {
    int winner = -1;
    for (std::size_t i = 0; i < wheel->items.size(); ++i)
        wheel->items[i].OnChoosen.addListener([&winner, i] { winner = static_cast<int>(i); });
    // Fixed seeds make each spin repeatable while still trying different turns.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        panel->setActive(true);
        engine.run(2.5);  // the sectors have popped in
        // The previous spin left the disc turned. Starting from zero lets the summed turns stand
        // for the final angle below.
        wheel->rotationRoot->transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        engine.random().seed(seed);
        winner = -1;
        wheel->Spin();
        // Each frame's turn, until the prize is paid.
        std::vector<float> turns;
        glm::quat last = wheel->rotationRoot->transform().rotation();
        // At 60 frames a second this gives up after 10 s, so a spin that never pays fails the
        // checks instead of hanging.
        while (winner < 0 && turns.size() < 60 * 10) {
            engine.step();
            const glm::quat now = wheel->rotationRoot->transform().rotation();
            // The angle between two successive rotations, which does not jump where an Euler angle
            // would wrap at 360.
            turns.push_back(glm::degrees(glm::angle(glm::inverse(last) * now)));
            last = now;
        }
        const double seconds = static_cast<double>(turns.size()) / 60.0;
        EXPECT_GE(seconds, 4.0);
        // Two frames of slack at 60 a second.
        EXPECT_LE(seconds, 6.0 + 1.0 / 30.0);
        for (std::size_t f = 1; f < turns.size(); ++f)
            ASSERT_LE(turns[f], turns[f - 1] + 1e-3f) << "frame " << f << ": it only slows";
        EXPECT_GT(turns.front(), 4.f) << "a brisk start";
        EXPECT_LT(turns[turns.size() - 2], 0.05f) << "and a gentle stop";
        const float total = std::accumulate(turns.begin(), turns.end(), 0.f);
        // Half a degree of slack for the rounding that builds up over hundreds of small angles.
        EXPECT_GE(total, 360.f - 0.5f);
        EXPECT_LE(total, 1080.f + 0.5f);
        EXPECT_EQ(winner, FortuneWheel::sectorFor(0.f, total, 8)) << "the pointer shows the prize";
        // The panel has to close before the next seed can open it again.
        engine.run(3.1);
        ASSERT_FALSE(panel->activeSelf());
    }
}

TEST_F(Wheel, ASectorWithoutDigitsPaysNothingButStillCloses) {
    CoinManager& coins = wallet();
    // 136 degrees falls in the sector from 135 to 180, index 3, whose id is "none"; the extra
    // degree keeps it off the border. The full turn then ends on the same sector.
    wheel->rotationRoot->transform().setEulerAngles({0.f, 0.f, 3 * 45.f + 1.f});
    wheel->minAngle = wheel->maxAngle = 360.f;
    panel->setActive(true);
    wheel->Spin();
    engine.run(4.1);
    EXPECT_EQ(coins.totalCoins, 50);
    // The key is written when a prize is paid, so its absence shows that no payment was made, not
    // even one of zero.
    EXPECT_FALSE(store().hasKey("Coins"));
    engine.run(3.0);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace quibbo::test
