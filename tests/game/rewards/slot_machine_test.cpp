// The prize machine: kicks that follow their curve, equal chances, a game from the lever to
// the closed window, and a window that refuses the prize.
#include "game/rewards/slot_machine.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/ui/layer_group.h"
#include "rewards_fixture.h"

namespace quibbo::test {
namespace {

// A machine with four prizes and one ball, wired to a real reward window. Engage() stirs the
// balls, draws a prize, drops it and hands it to the window; the machine stays engaged until the
// window closes. The window's own animations are made nearly instant, so what the tests wait for
// is mostly the machine.
class Machine : public RewardsTest {
  protected:
    Machine() {
        qb::GameObject& windowObject = uiObject("RewardWindow");
        window = &windowObject.addComponent<RewardWindow>();
        window->group = windowObject.addComponent<qb::LayerGroup>();
        window->rewardTargetPosition = uiObject("Target", &windowObject);
        window->moveDuration = 0.05f;
        window->animationDuration = 0.f;
        window->shineGroupAppearDuration = 0.f;

        qb::GameObject& machineObject = uiObject("SlotMachine");
        machine = &machineObject.addComponent<SlotMachine>();
        machine->rewardWindow = *window;
        machine->startDropPosition = uiObject("DropStart", &machineObject);
        machine->endDropPosition = uiObject("DropEnd", &machineObject);
        // The drop path is 300 units straight down, which makes the halfway point 150 units below
        // the start.
        machine->endDropPosition->transform().setPosition(
            machine->startDropPosition->transform().position() - glm::vec3(0.f, 300.f, 0.f));
        machine->shadow = uiObject("Shadow", &machineObject).addComponent<qb::Image>();
        for (int i = 0; i < 4; ++i) {
            qb::GameObject& prize = uiObject("Prize", &machineObject);
            // Each prize has its own x, 100 times its index, so the restored place can be checked
            // for the one that was drawn.
            prize.transform().setLocalPosition({100.f * i, 0.f, 0.f});
            machine->options.push_back({prize});
        }
        ball = &uiObject("Ball", &machineObject).addComponent<qb::Rigidbody2D>();
        ball->gravityScale = 1.f;
    }

    // Runs until the window shows a prize; which one.
    int drawn() {
        // Stops as soon as the window holds a prize, so rewardObject must be null beforehand;
        // closeWindow() sees to that. The 600 frames bound the wait, and a game without a prize
        // gives -1.
        for (int i = 0; i < 600 && !window->rewardObject; ++i) engine.step();
        for (std::size_t i = 0; i < machine->options.size(); ++i)
            if (window->rewardObject == machine->options[i].Visuals) return static_cast<int>(i);
        return -1;
    }
    // Hide() starts the return of the prize, and rewardObject is cleared here so that drawn() does
    // not report the old one. The two frames let the machine finish, since Engage() does nothing
    // while it is engaged.
    void closeWindow() {
        window->Hide();
        window->rewardObject = nullptr;
        engine.step(2);
    }

    RewardWindow* window = nullptr;
    SlotMachine* machine = nullptr;
    qb::Rigidbody2D* ball = nullptr;
};

TEST_F(Machine, KicksFollowTheirCurveAtTheKickProgress) {
    // With a straight curve from 0 to 1 and a fixed speed of 1, the strength of a kick equals its
    // progress through the shuffle.
    machine->powerOverIteration = qb::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);
    machine->minShuffleSpeed = machine->maxShuffleSpeed = 1.f;
    engine.step();
    machine->Engage();
    EXPECT_EQ(ball->gravityScale, 0.f) << "the balls float while stirred";
    std::vector<float> kicks;
    glm::vec2 before = ball->velocity();
    // Returning gravity marks the end of the stirring. The limit of 70 frames keeps a machine that
    // never finishes from hanging the test.
    for (int frame = 0; frame < 70 && ball->gravityScale == 0.f; ++frame) {
        const glm::vec2 now = ball->velocity();
        // Without gravity a jump in velocity between two frames is a kick, and its length is the
        // strength. The threshold leaves out frames without one.
        if (glm::length(now - before) > 1e-4f) kicks.push_back(glm::length(now - before));
        before = now;
        engine.step();
    }
    ASSERT_EQ(kicks.size(), 4u) << "the first kick (at 0) adds nothing";
    // Progress grows by a fifth per kick: 0 adds nothing, then 0.2, 0.4, 0.6 and 0.8.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(kicks[k], 0.2f * (k + 1), 1e-4f);
    EXPECT_EQ(ball->gravityScale, 1.f) << "they fall back for the drop";
}

TEST_F(Machine, EveryPrizeIsDrawnWithTheSameChance) {
    // No stirring and a fast drop keep each of the 400 games to a few frames.
    machine->shufflesCount = 0;
    machine->dropSpeed = 100.f;
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    engine.random().seed(2024);
    engine.step();
    std::map<int, int> counts;
    constexpr int kGames = 400;
    for (int game = 0; game < kGames; ++game) {
        machine->Engage();
        ++counts[drawn()];
        closeWindow();
    }
    // count() is used because counts[-1] would add the key it asks about.
    EXPECT_EQ(counts.count(-1), 0u);
    // 400 games over 4 prizes expect 100 each, and 70 to 130 is accepted.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(counts[i], kGames / 4, 30) << "prize " << i;
}

TEST_F(Machine, WithoutShufflesThePrizeDropsAtOnceAndIsPutBackAfterTheWindowCloses) {
    machine->shufflesCount = 0;
    engine.step();
    int dropped = 0;
    machine->onRewardDroppedOff.addListener([&] { ++dropped; });
    machine->Engage();
    // No frame has run since Engage(), so an active prize here means that it was drawn within that
    // call.
    int shown = -1;
    for (std::size_t i = 0; i < machine->options.size(); ++i)
        if (machine->options[i].Visuals->activeSelf()) shown = static_cast<int>(i);
    ASSERT_NE(shown, -1) << "drawn in the same frame";
    qb::GameObject& prize = *machine->options[shown].Visuals;
    // Half a second covers half of the 300 units; the 12 units allow for how the time falls on
    // frames.
    engine.run(0.5);
    EXPECT_NEAR(prize.transform().position().y,
                machine->startDropPosition->transform().position().y - 150.f, 12.f);
    machine->Engage();  // the lever during the drop does nothing
    EXPECT_EQ(drawn(), shown);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(machine->shadow->colour.a, 0.f);

    engine.run(0.5);
    EXPECT_TRUE(machine->engaged()) << "presented until the window closes";
    // Closing the window is what releases the machine. In the next frames it hides the prize and
    // restores its place and scale, ready for another draw.
    window->Hide();
    engine.step(2);
    EXPECT_FALSE(prize.activeSelf());
    EXPECT_EQ(prize.transform().localPosition().x, 100.f * shown);
    EXPECT_EQ(prize.transform().localScale(), glm::vec3(1.f));
    EXPECT_FALSE(machine->engaged());
}

TEST_F(Machine, AWindowThatRefusesThePrizeDoesNotKeepTheMachineEngaged) {
    machine->shufflesCount = 0;
    machine->dropSpeed = 100.f;
    engine.step();
    qb::GameObject& other = uiObject("OtherPrize");
    // A ten-second flight of another prize keeps the window busy, so it turns the machine's prize
    // away.
    window->moveDuration = 10.f;
    window->ShowReward(other, nullptr);
    machine->Engage();
    // Enough frames for the fast drop to end and the refusal to be handled. The machine must then
    // let go by itself, because no closing of the window will follow for its prize.
    engine.step(4);
    EXPECT_TRUE(log.contains("SlotMachine: the reward window did not take the prize"));
    EXPECT_FALSE(machine->engaged());
    for (const SlotMachine::Option& o : machine->options) EXPECT_FALSE(o.Visuals->activeSelf());
}

}  // namespace
}  // namespace quibbo::test
