// Contact hooks: who hears of a pair, when, and what a callback may do.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "physics_scene.h"

namespace qb::test {
namespace {

class ContactTest : public PhysicsScene {
  protected:
    // A 2 × 2 × 2 trigger around the origin, and a kinematic box that can move into it.
    void SetUp() override {
        zone = &box("Zone", {0.f, 0.f, 0.f}, glm::vec3(2.f), true);
        zone->setTag("Goal");
        zoneLog = &zone->addComponent<ContactLog>();
        mover = &body("Mover", {5.f, 0.f, 0.f}, glm::vec3(1.f), true);
        mover->setTag("Player");
        moverLog = &mover->addComponent<ContactLog>();
        engine.step();
    }
    void moveIn() {
        mover->transform().setPosition({0.5f, 0.f, 0.f});
        engine.step();
    }
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* moverLog = nullptr;
};

TEST_F(ContactTest, BothSidesHearEnterStayAndExitWithTheOthersTag) {
    moveIn();
    engine.step(3);
    mover->transform().setPosition({5.f, 0.f, 0.f});
    engine.step(2);
    const std::vector<std::string> zoneHeard{
        "TriggerEnter Mover/Player", "TriggerStay Mover/Player", "TriggerStay Mover/Player",
        "TriggerStay Mover/Player", "TriggerExit Mover/Player"};
    EXPECT_EQ(zoneLog->events, zoneHeard);
    EXPECT_EQ(moverLog->changes(),
              (std::vector<std::string>{"TriggerEnter Zone/Goal", "TriggerExit Zone/Goal"}));
}

// Delivery skips components that do not override a hook: one overridden in a base between
// the component and Behaviour counts as overridden.
class EnterCounter : public Component {
  public:
    int entries = 0;
    void onTriggerEnter(Collider&) override { ++entries; }
};
class DerivedEnterCounter : public Behaviour<DerivedEnterCounter, EnterCounter> {};

TEST_F(ContactTest, AHookOverriddenInABaseIsHeard) {
    auto& counter = zone->addComponent<DerivedEnterCounter>();
    moveIn();
    EXPECT_EQ(counter.entries, 1);
}

// Nothing follows a pair that neither side hears of: a listener that joins while the shapes
// overlap hears the enter at the next step, and only a side that listens for stays gets them.
TEST_F(PhysicsScene, AListenerJoiningAnUnheardContactHearsItBegin) {
    GameObject& zone = box("Zone", glm::vec3(0.f), glm::vec3(2.f), true);
    GameObject& mover = body("Mover", {0.5f, 0.f, 0.f}, glm::vec3(1.f), true);
    engine.step(3);
    auto& log = zone.addComponent<ContactLog>();
    auto& counter = mover.addComponent<DerivedEnterCounter>();
    engine.step(2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"TriggerEnter Mover/Untagged",
                                                    "TriggerStay Mover/Untagged"}));
    EXPECT_EQ(counter.entries, 1);
}

// Turned alike by 45 degrees, the boxes' bounding boxes meet well before the boxes do.
TEST_F(ContactTest, BoxesTurnedAlikeMeetByTheirShapes) {
    const glm::quat turn = glm::angleAxis(glm::radians(45.f), glm::vec3(0.f, 1.f, 0.f));
    zone->transform().setRotation(turn);
    mover->transform().setRotation(turn);
    const glm::vec3 diagonal = turn * glm::vec3(1.f, 0.f, 0.f);  // along the turned x axes
    mover->transform().setPosition(1.6f * diagonal);             // 0.1 clear of the zone
    engine.step();
    EXPECT_EQ(zoneLog->count("TriggerEnter"), 0);
    mover->transform().setPosition(1.4f * diagonal);
    engine.step();
    EXPECT_EQ(zoneLog->count("TriggerEnter"), 1);
}

TEST_F(ContactTest, ExitComesTheStepTheShapesPart) {
    moveIn();
    // 1 cm clear of the zone: their bounding boxes still overlap.
    mover->transform().setPosition({1.51f, 0.f, 0.f});
    engine.step();
    EXPECT_EQ(zoneLog->count("TriggerExit"), 1);
}

TEST_F(ContactTest, CollisionsReachBothSidesWithTheOthersTag) {
    zone->getComponent<BoxCollider>()->isTrigger = false;
    GameObject& ball = body("Ball", {0.f, 3.f, 0.f});
    ball.setTag("Ball");
    auto& ballLog = ball.addComponent<ContactLog>();
    engine.run(1.0);
    EXPECT_EQ(ballLog.changes(), std::vector<std::string>{"CollisionEnter Zone/Goal"});
    EXPECT_EQ(zoneLog->changes(), std::vector<std::string>{"CollisionEnter Ball/Ball"});
    ball.transform().setPosition({0.f, 10.f, 0.f});
    engine.step(2);
    EXPECT_EQ(ballLog.count("CollisionExit"), 1);
    EXPECT_EQ(zoneLog->count("CollisionExit"), 1);
}

TEST_F(ContactTest, PairsWithoutABodyOrWithoutATriggerOnTheKinematicSideAreNotReported) {
    box("Wall", {0.5f, 0.f, 0.f});                      // static inside the static trigger
    GameObject& block = box("Block", {5.f, 0.f, 0.f});  // static solid under the kinematic one
    auto& blockLog = block.addComponent<ContactLog>();
    engine.step(2);
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_TRUE(blockLog.events.empty());
    EXPECT_TRUE(moverLog->events.empty());
}

TEST_F(ContactTest, TriggerSwitchedToSolidBlocksAFallingBodyAndBackLetsItThrough) {
    GameObject& ball = body("Ball", {0.f, 3.f, 0.f}, glm::vec3(0.5f));
    auto& log = ball.addComponent<ContactLog>();
    engine.run(1.5);  // through the trigger and out below it
    EXPECT_LT(ball.transform().position().y, -2.f);
    EXPECT_EQ(log.changes(),
              (std::vector<std::string>{"TriggerEnter Zone/Goal", "TriggerExit Zone/Goal"}));

    zone->getComponent<BoxCollider>()->isTrigger = false;
    ball.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.f));
    ball.transform().setPosition({0.f, 3.f, 0.f});
    engine.run(1.5);
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.02f);  // resting on top
    EXPECT_EQ(log.changes().back(), "CollisionEnter Zone/Goal");

    zone->getComponent<BoxCollider>()->isTrigger = true;
    engine.run(1.5);
    EXPECT_LT(ball.transform().position().y, -2.f);
    const std::vector<std::string> all = log.changes();
    ASSERT_GE(all.size(), 3u);
    const std::vector<std::string> last(all.end() - 3, all.end());
    EXPECT_EQ(last, (std::vector<std::string>{"CollisionExit Zone/Goal", "TriggerEnter Zone/Goal",
                                              "TriggerExit Zone/Goal"}));
}

enum class Ending { DisableCollider, Deactivate, Destroy };
struct EndingCase {
    Ending ending;
    bool endedSideAlive;  // its object may still hear hooks
};

class ContactEndingTest : public ContactTest, public ::testing::WithParamInterface<EndingCase> {
  protected:
    void end(GameObject& o) {
        switch (GetParam().ending) {
            case Ending::DisableCollider:
                o.getComponent<BoxCollider>()->setEnabled(false);
                break;
            case Ending::Deactivate:
                o.setActive(false);
                break;
            case Ending::Destroy:
                engine.destroy(o);
                break;
        }
    }
};

TEST_P(ContactEndingTest, EndedContactsReachOnlyTheLiving) {
    moveIn();
    end(*zone);
    engine.step(3);
    EXPECT_EQ(moverLog->changes(),
              (std::vector<std::string>{"TriggerEnter Zone/Goal", "TriggerExit Zone/Goal"}));
    const std::vector<std::string> zoneHeard =
        GetParam().endedSideAlive
            ? std::vector<std::string>{"TriggerEnter Mover/Player", "TriggerExit Mover/Player"}
            : std::vector<std::string>{"TriggerEnter Mover/Player"};
    if (GetParam().ending != Ending::Destroy) {
        EXPECT_EQ(zoneLog->changes(), zoneHeard);
    }
}

TEST_P(ContactEndingTest, CallbackMayEndItsOwnOrTheOtherSidesContact) {
    std::vector<std::string> heard;
    zoneLog->reaction = [&](std::string_view hook, Collider&) {
        if (hook == "TriggerEnter") end(*mover);
    };
    moverLog->reaction = [&](std::string_view hook, Collider&) { heard.emplace_back(hook); };
    moveIn();
    engine.step(3);
    // The zone joined the world first, so it hears first; then the mover hears only if alive.
    const std::vector<std::string> moverHeard =
        GetParam().endedSideAlive ? std::vector<std::string>{"TriggerEnter", "TriggerExit"}
                                  : std::vector<std::string>{};
    EXPECT_EQ(heard, moverHeard);
    EXPECT_EQ(zoneLog->changes(),
              (std::vector<std::string>{"TriggerEnter Mover/Player", "TriggerExit Mover/Player"}));
}

const auto kEndingName = [](const ::testing::TestParamInfo<EndingCase>& tested) {
    constexpr const char* kNames[] = {"DisableCollider", "Deactivate", "Destroy"};
    return std::string(kNames[static_cast<int>(tested.param.ending)]);
};

INSTANTIATE_TEST_SUITE_P(Endings, ContactEndingTest,
                         ::testing::Values(EndingCase{Ending::DisableCollider, true},
                                           EndingCase{Ending::Deactivate, false},
                                           EndingCase{Ending::Destroy, false}),
                         kEndingName);

TEST_F(ContactTest, SceneChangeDropsOldPairsQuietlyAndResetsGravity) {
    engine.dontDestroyOnLoad(*mover);
    engine.registerScene("Next", [](Scene&) {});
    moveIn();
    world.setGravity({0.f, -1.f, 0.f});
    engine.loadScene("Next");
    engine.step(2);
    EXPECT_EQ(moverLog->changes(), std::vector<std::string>{"TriggerEnter Zone/Goal"});
    EXPECT_EQ(world.gravity(), PhysicsWorld::defaultGravity());
}

}  // namespace
}  // namespace qb::test
