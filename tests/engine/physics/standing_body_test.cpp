// Static bodies are passed over while they stand still; any change to one, its transform or an
// ancestor's must still reach the physics world at the very next step.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "physics_scene.h"

namespace qb::test {
namespace {

// Checks that a static box left alone for several steps is still noticed when something about it
// changes. Each case in the table starts the box clear of a kinematic trigger probe, applies one
// change and expects a single enter one step later. Two more tests cover changes that show in no
// position: a collider turned into a trigger under a resting crate, and a collider that joins a
// rigid body because an ancestor was moved under it.
struct StandingCase {
    std::string name;
    glm::vec3 start;  // the static box's position; its 1 × 1 × 1 shape misses the probe there
    std::function<void(GameObject& box, GameObject& holder)> change;  // brings it onto the probe
};

class StandingBodyTest : public PhysicsScene, public ::testing::WithParamInterface<StandingCase> {};

// The probe spans -0.5 to 0.5 on x. A unit box at 3 has its near face at 2.5 and one at 2 has it
// at 1.5, so both start clear; each change has to bring that face below 0.5.
TEST_P(StandingBodyTest, IsSeenAtTheNextStepAfterAChange) {
    // A kinematic trigger at the origin feels the static box once it overlaps it.
    GameObject& probe = body("Probe", glm::vec3(0.f), glm::vec3(1.f), true);
    probe.getComponent<BoxCollider>()->isTrigger = true;
    auto& log = probe.addComponent<ContactLog>();
    GameObject& holder = engine.createObject("Holder");
    // The new reference already hides the fixture's method of the same name inside its own
    // initialiser, so the call needs `this->`.
    GameObject& box = this->box("Box", GetParam().start);
    // Holder stands unrotated at the origin, so the box stays where it was and its local position
    // equals its world position.
    box.transform().setParent(&holder.transform());
    for (int i = 0; i < 5; ++i) engine.step();  // long enough to count as standing
    // Guards the count below: an overlap from the start would also give one enter, without the
    // change being seen.
    ASSERT_EQ(log.count("TriggerEnter"), 0);

    GetParam().change(box, holder);
    // Exactly one step: a change noticed later than that fails the test.
    engine.step();
    EXPECT_EQ(log.count("TriggerEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StandingBodyTest,
    ::testing::Values(StandingCase{"Moved",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       // The box now spans 0 to 1 on x and overlaps the probe by
                                       // half a unit.
                                       box.transform().setPosition({0.5f, 0.f, 0.f});
                                   }},
                      StandingCase{"ItsParentMoved",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject&, GameObject& holder) {
                                       // The box's own local position stays 3; its world position
                                       // becomes 3 - 2.5 = 0.5.
                                       holder.transform().setPosition({-2.5f, 0.f, 0.f});
                                   }},
                      StandingCase{"Reparented",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       GameObject& shelf = box.engine().createObject("Shelf");
                                       shelf.transform().setPosition({-2.5f, 0.f, 0.f});
                                       // With `false` the local position of 3 is kept under the
                                       // shelf, which puts the box at 0.5. Keeping the world
                                       // position would leave it at 3, clear of the probe.
                                       box.transform().setParent(&shelf.transform(), false);
                                   }},
                      StandingCase{"ItsParentReparented",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject&, GameObject& holder) {
                                       GameObject& shelf = holder.engine().createObject("Shelf");
                                       shelf.transform().setPosition({-2.5f, 0.f, 0.f});
                                       // Two levels up: the box keeps its parent and its local
                                       // position, and only the chain above it gives 3 - 2.5 =
                                       // 0.5.
                                       holder.transform().setParent(&shelf.transform(), false);
                                   }},
                      StandingCase{"Resized",
                                   {2.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       // A width of 4 about x = 2 spans 0 to 4. Only a field of
                                       // the collider changes; the transform is untouched.
                                       box.getComponent<BoxCollider>()->size =
                                           glm::vec3(4.f, 1.f, 1.f);
                                   }},
                      StandingCase{"Rescaled",
                                   {2.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       // The same span of 0 to 4, this time from the transform
                                       // while the collider's size stays 1.
                                       box.transform().setLocalScale({4.f, 1.f, 1.f});
                                   }},
                      StandingCase{"CentreShifted",
                                   {2.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       // The shape lands on the origin, 2 - 2 = 0, while the
                                       // object itself stays at 2.
                                       box.getComponent<BoxCollider>()->center =
                                           glm::vec3(-2.f, 0.f, 0.f);
                                   }},
                      StandingCase{"ReEnabledInPlace",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       auto* c = box.getComponent<BoxCollider>();
                                       // Off, moved and on again with no step between: at the next
                                       // step the collider is enabled just as before, and the new
                                       // position must still be picked up.
                                       c->setEnabled(false);
                                       box.transform().setPosition({0.5f, 0.f, 0.f});
                                       c->setEnabled(true);
                                   }},
                      StandingCase{"ReactivatedInPlace",
                                   {3.f, 0.f, 0.f},
                                   [](GameObject& box, GameObject&) {
                                       // The same round trip through the whole object's active
                                       // state instead of the collider's enabled flag.
                                       box.setActive(false);
                                       box.transform().setPosition({0.5f, 0.f, 0.f});
                                       box.setActive(true);
                                   }}),
    [](const auto& c) { return c.param.name; });

class StandingTriggerTest : public PhysicsScene {};

// A collider turned into a trigger stops blocking at the next step, though it never moved.
TEST_F(StandingTriggerTest, BecomingATriggerIsSeenWithoutAMove) {
    table();
    GameObject& crate = body("Crate", {0.f, 0.5f, 0.f});
    // Lets the crate settle, so that the drop below can only come from losing its support.
    for (int i = 0; i < 10; ++i) engine.step();
    const float resting = crate.transform().position().y;
    // Only the flag is written, so the change has to be found on the collider and not through a
    // transform.
    engine.find("Table")->getComponent<BoxCollider>()->isTrigger = true;
    for (int i = 0; i < 10; ++i) engine.step();
    // Ten steps are 0.2 s, a free fall of about 0.2 m.
    EXPECT_LT(crate.transform().position().y, resting - 0.05f);
}

class StandingAttachmentTest : public PhysicsScene {};

// A re-parenting above the collider can put it under a rigid body: it is then part of that
// body and no longer blocks it, though the collider's own parent stayed the same.
TEST_F(StandingAttachmentTest, ACollidersParentMovedUnderARigidbodyBecomesPartOfIt) {
    GameObject& carrier = body("Carrier", {0.f, 0.f, 0.f});
    // Without gravity the carrier stays at the origin unless something pushes it, which the last
    // check relies on.
    carrier.getComponent<Rigidbody>()->useGravity = false;
    auto& log = carrier.addComponent<ContactLog>();
    GameObject& holder = engine.createObject("Holder");
    holder.transform().setPosition({5.f, 0.f, 0.f});
    GameObject& part = box("Part", {5.f, 0.f, 0.f});
    part.transform().setParent(&holder.transform());
    // Gives the part time to stand as a static body of its own before its ancestor moves.
    for (int i = 0; i < 5; ++i) engine.step();

    holder.transform().setParent(&carrier.transform());
    holder.transform().setLocalPosition({0.5f, 0.f, 0.f});  // the part overlaps the carrier
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_EQ(part.getComponent<BoxCollider>()->attachedRigidbody(),
              carrier.getComponent<Rigidbody>());
    EXPECT_EQ(log.count("CollisionEnter"), 0);
    // Were the part still a separate static box, the overlap of half a unit would push the carrier
    // away.
    EXPECT_EQ(carrier.transform().position(), glm::vec3(0.f));
}

}  // namespace
}  // namespace qb::test
