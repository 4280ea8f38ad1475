// The bonus screens' decorations: smoke puffs, spawned rows, drifting flares, tabs, the press
// button and the rotator.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rewards/claw_crane_button.h"
#include "game/rewards/demo.h"
#include "game/rewards/flare.h"
#include "game/rewards/rotator.h"
#include "game/rewards/smoke.h"
#include "game/rewards/spawner.h"
#include "rewards_fixture.h"

namespace quibbo::test {
namespace {

using Effects = RewardsTest;

// Each test puts one decoration on objects it makes, sets its fields, runs frames or sends an
// event by hand, and reads back what changed. Smoke and the spawner are set up on an inactive
// object, because enabling it starts their copying and the template and counts must be in place by
// then. Enabling them again has to clear the earlier copies first. Where a speed or size comes
// from a range, equal ends make the result predictable.
TEST_F(Effects, EnablingSmokeTwiceLeavesOneSetOfPuffsRising) {
    qb::GameObject& chimney = uiObject("Chimney");
    qb::GameObject& puff = uiObject("Puff", &chimney);
    puff.addComponent<qb::Image>();
    chimney.setActive(false);
    Smoke& smoke = chimney.addComponent<Smoke>();
    smoke.smokePrototype = puff;
    smoke.smokeParticlesCount = 3;
    smoke.minHeight = smoke.maxHeight = 200.f;
    smoke.minSize = smoke.maxSize = 50.f;
    smoke.minSpeed = smoke.maxSpeed = 0.5f;
    chimney.setActive(true);
    chimney.setActive(false);
    chimney.setActive(true);
    engine.step();
    // Without a clean-up between the two enablings there would be 1 + 6 = 7 children.
    EXPECT_EQ(chimney.transform().childCount(), 4) << "the template and three puffs";
    ASSERT_EQ(smoke.createdSmokeParticles.size(), 3u);
    EXPECT_FALSE(puff.activeSelf());
    auto* rising = smoke.createdSmokeParticles[0]->getComponent<qb::RectTransform>();
    engine.run(1.0);
    // Half of the 200 height each second gives 100 after one second; the margin takes in the extra
    // frame stepped before.
    EXPECT_NEAR(rising->anchoredPosition().y, 100.f, 5.f);
    EXPECT_EQ(rising->sizeDelta(), glm::vec2(50.f));
}

TEST_F(Effects, TheSpawnerMakesItsRowOneCopyAtATimeNewestAtTheTemplatesPlace) {
    qb::GameObject& row = uiObject("Row");
    // Takes index 0, so that the template's place is 1 and cannot be confused with the front of
    // the row.
    uiObject("Before", &row);
    qb::GameObject& prototype = uiObject("Copy", &row);
    row.setActive(false);
    Spawner& spawner = row.addComponent<Spawner>();
    spawner.spawnPrototype = prototype;
    spawner.spawnCount = 3;
    spawner.spawnDelay = 0.5f;
    row.setActive(true);
    EXPECT_EQ(spawner.spawnedObjects.size(), 0u);
    // The first copy does not wait for spawnDelay; the later ones follow 0.5 seconds apart.
    engine.step();
    EXPECT_EQ(spawner.spawnedObjects.size(), 1u);
    engine.run(0.5);
    EXPECT_EQ(spawner.spawnedObjects.size(), 2u);
    engine.run(0.5);
    ASSERT_EQ(spawner.spawnedObjects.size(), 3u);
    // Each new copy goes in at index 1 and pushes the older ones along, so the list's order is the
    // reverse of the order on screen.
    EXPECT_EQ(spawner.spawnedObjects[2]->transform().siblingIndex(), 1);
    EXPECT_EQ(spawner.spawnedObjects[1]->transform().siblingIndex(), 2);

    row.setActive(false);
    row.setActive(true);
    engine.step(2);
    // Three children are "Before", the template and the new row's first copy; the old copies would
    // have made it six.
    EXPECT_EQ(row.transform().childCount(), 3) << "the old row went first";
}

TEST_F(Effects, AFlareBouncesAtTheRimOnlyWhenMovingOutward) {
    qb::GameObject& o = uiObject("Flare");
    o.addComponent<qb::Image>();
    Flare& flare = o.addComponent<Flare>();
    engine.step();
    // At 600 a second, one frame from 495 carries the flare over the rim, so it turns back. The
    // second flare is already outside but heading in; reversing it as well would send it out again
    // and could hold it at the rim.
    struct Case {
        glm::vec2 position, direction, after;
    } cases[] = {
        {{495.f, 0.f}, {1.f, 0.f}, {-1.f, 0.f}},   // outward: back on the rim, reversed
        {{505.f, 0.f}, {-1.f, 0.f}, {-1.f, 0.f}},  // inward: keeps going
    };
    for (const Case& k : cases) {
        flare.rect->setAnchoredPosition(k.position);
        flare.movementDirection = k.direction;
        flare.movementSpeed = 600.f;
        // Leaves plenty of the current movement, so a change of direction in this frame comes from
        // the rim.
        flare.movementTimeLeft = 5.f;
        engine.step();
        EXPECT_EQ(flare.movementDirection, k.after);
        EXPECT_LE(glm::length(flare.rect->anchoredPosition()), 505.f);
    }
}

TEST_F(Effects, AFlareJumpsWhenItFadesOut) {
    qb::GameObject& o = uiObject("Flare");
    o.addComponent<qb::Image>();
    Flare& flare = o.addComponent<Flare>();
    // Zero alpha at every age makes the flare count as faded out at once, and zero speed rules out
    // drifting, so a changed position can only be a jump.
    flare.alphaOverLifeTime = qb::AnimationCurve::constant(0.f);
    flare.minMovementSpeed = flare.maxMovementSpeed = 0.f;
    engine.step(2);
    const glm::vec2 before = flare.rect->anchoredPosition();
    engine.step();
    EXPECT_NE(flare.rect->anchoredPosition(), before);
    EXPECT_EQ(flare.image->colour.a, 0.f);
}

TEST_F(Effects, TabsShowTheirOwnContentOnlyAfterAClick) {
    Demo& demo = uiObject("Tabs").addComponent<Demo>();
    for (int i = 0; i < 3; ++i)
        demo.demoItems.push_back({uiObject("Tab").addComponent<qb::Button>(), uiObject("Content")});
    engine.step();
    EXPECT_TRUE(demo.demoItems[0].ItemContent->activeSelf());
    // The step above must come first, as it lets Demo attach its click handlers. The middle tab is
    // used so that contents on both sides of it have to be hidden.
    demo.demoItems[1].ItemButton->onClick.invoke();
    EXPECT_FALSE(demo.demoItems[0].ItemContent->activeSelf());
    EXPECT_TRUE(demo.demoItems[1].ItemContent->activeSelf());
    EXPECT_FALSE(demo.demoItems[2].ItemContent->activeSelf());
}

TEST_F(Effects, APressWhileTheButtonReturnsIsIgnored) {
    ClawCraneButton& button = uiObject("Lever").addComponent<ClawCraneButton>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    engine.step();
    button.onPointerDown({});
    // Comes in the same frame as the first press, before the button is back, so it adds no click;
    // after one frame a press counts again.
    button.onPointerDown({});
    EXPECT_EQ(clicks, 1);
    engine.step();
    button.onPointerDown({});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Effects, TheRotatorTurnsSteadilyAboutItsForwardAxis) {
    qb::GameObject& o = engine.createObject("Sun");
    o.addComponent<Rotator>().rotationSpeed = 30.f;
    engine.run(1.0);
    // 30 degrees a second for one second; the margin of 0.6 degrees is 0.02 seconds of turning.
    EXPECT_NEAR(o.transform().eulerAngles().z, 30.f, 0.6f);
}

}  // namespace
}  // namespace quibbo::test
