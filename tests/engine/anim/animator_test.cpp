// Animator state machines: parameters and transitions, playback speed, the enabled switch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// A door whose lid rises over 1 s (and whose colour fades and glow grows meanwhile) while
// "open" is set, and which shakes on "hit" when "power" is above 0.5, for 1.5 loops.
std::shared_ptr<AnimatorController> doorController() {
    auto open = std::make_shared<AnimationClip>();
    open->name = "open";
    open->length = 1.f;
    open->loop = false;
    // The first field is the path of the animated child, empty for the animator's own object; the
    // last names the material value. Curves run from (time, value) to (time, value), so at 0.5 s
    // the lid is at 0.5, alpha at 0.5 and glow at 1.
    open->channels = {
        {"Lid", AnimatedProperty::PositionY, AnimationCurve::linear(0.f, 0.f, 1.f, 1.f), ""},
        {"", AnimatedProperty::ColourA, AnimationCurve::linear(0.f, 1.f, 1.f, 0.f), ""},
        {"", AnimatedProperty::MaterialFloat, AnimationCurve::linear(0.f, 0.f, 1.f, 2.f), "glow"},
    };
    auto shake = std::make_shared<AnimationClip>();
    shake->name = "shake";
    // The loop flag is left at its default here; the clip must loop for the exit time of 1.5 loops
    // to mean 0.75 s.
    shake->length = 0.5f;
    shake->channels = {
        {"", AnimatedProperty::RotationZ, AnimationCurve::linear(0.f, 0.f, 0.5f, 10.f), ""}};

    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"open", ParameterType::Bool},
                     {"hit", ParameterType::Trigger},
                     {"power", ParameterType::Float}};
    c->states = {{"Closed", nullptr}, {"Open", open}, {"Shake", shake}};
    // An empty source state lets the transition start from any state. The last entry has no
    // condition and leaves Shake by exit time alone, counted in loops of the clip.
    c->transitions = {
        {"Closed", "Open", {{"open", ConditionMode::If}}},
        {"Open", "Closed", {{"open", ConditionMode::IfNot}}},
        {"", "Shake", {{"hit", ConditionMode::If}, {"power", ConditionMode::Greater, 0.5f}}},
        {"Shake", "Closed", {}, true, 1.5f},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    // A step of 0.05 s divides the times used below evenly: 0.25 s is 5 frames and 0.5 s is 10.
    AnimatorTest() : engine(0.05f) {
        engine.addSystem(std::make_unique<AnimationSystem>());
        GameObject& door = engine.createObject("Door");
        renderer = &door.addComponent<MeshRenderer>();
        animator = &door.addComponent<Animator>();
        animator->controller = doorController();
        // The lid must be a child of the door under this exact name, or the clip's "Lid" channel
        // would find no target.
        lid = &engine.createObject("Lid", &door.transform()).transform();
    }
    float lidHeight() const { return lid->localPosition().y; }

    test::TestEngine engine;
    MeshRenderer* renderer;
    Animator* animator;
    Transform* lid;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreSpentByTheOneThatFires) {
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Closed");

    animator->setBool("open", true);
    engine.run(0.5);  // the transition fires in the first frame, which plays its 0.05 s
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_NEAR(lidHeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->material.colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->material.getFloat("glow"), 1.f, 1e-4f);
    // 1.5 s in all, past the 1 s length; a looping clip would be back near the middle.
    engine.run(1.0);  // a one-shot clip holds its last pose
    EXPECT_NEAR(lidHeight(), 1.f, 1e-4f);

    // Two transitions are in play: clearing "open" leads to Closed, while "hit" alone does not
    // satisfy the one to Shake.
    animator->setBool("open", false);
    animator->setTrigger("hit");  // "power" is still 0: the trigger waits
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_TRUE(animator->getBool("hit"));
    EXPECT_NEAR(lidHeight(), 1.f, 1e-4f);  // a state without a clip leaves the pose alone

    // 0.75 is above the 0.5 limit, so the waiting trigger now fires. It is used up by the
    // transition, while the float keeps its value.
    animator->setFloat("power", 0.75f);
    engine.step();
    EXPECT_EQ(animator->currentStateName(), "Shake");
    EXPECT_FALSE(animator->getBool("hit"));
    EXPECT_FLOAT_EQ(animator->getFloat("power"), 0.75f);

    engine.run(0.6);  // 1.3 loops: the exit time of 1.5 is not reached
    EXPECT_EQ(animator->currentStateName(), "Shake");
    // Counting the frame that entered Shake, 0.05 + 0.6 + 0.2 = 0.85 s, or 1.7 loops of 0.5 s, so
    // the exit at 0.75 s has passed.
    engine.run(0.2);
    EXPECT_EQ(animator->currentStateName(), "Closed");
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroHoldsIt) {
    // Must stay set: with "open" false, the Open state would leave for Closed at once.
    animator->setBool("open", true);
    struct Case {
        float speed;
        float startAt;  // normalised time given to play()
        float height;   // after 0.25 s
    };
    // The height is the start plus speed times 0.25 s: for the third case 0.5 + 0.5 * 0.25 =
    // 0.625. At speed 0 it stays at the start, 0.25.
    const Case cases[] = {
        {1.f, 0.f, 0.25f}, {2.f, 0.f, 0.5f}, {0.5f, 0.5f, 0.625f}, {0.f, 0.25f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        animator->speed = c.speed;
        animator->play("Open", c.startAt);
        engine.run(0.25);
        EXPECT_NEAR(lidHeight(), c.height, 1e-4f);
        // Clip length and lid travel are both 1, so the normalised time equals the height.
        EXPECT_NEAR(animator->normalizedTime(), c.height, 1e-4f);
    }
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesItsPoseAndGoesOnWhenEnabled) {
    animator->setBool("open", true);
    engine.run(0.25);
    ASSERT_NEAR(lidHeight(), 0.25f, 1e-4f);

    animator->setEnabled(false);
    // Together these two would lead to Shake from any state, so staying in Open shows that a
    // disabled animator checks no transitions, though its parameters can still be set.
    animator->setTrigger("hit");
    animator->setFloat("power", 1.f);
    engine.run(0.5);
    EXPECT_NEAR(lidHeight(), 0.25f, 1e-4f);
    EXPECT_EQ(animator->currentStateName(), "Open");

    // The trigger is still pending; left set, it would send the animator to Shake once enabled.
    animator->resetTrigger("hit");
    animator->setEnabled(true);
    engine.run(0.25);
    EXPECT_EQ(animator->currentStateName(), "Open");
    // 0.25 + 0.25 s of enabled time; had the 0.5 s while disabled counted, the lid would be at 1.
    EXPECT_NEAR(lidHeight(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    LogCapture log;
    animator->setBool("missing", true);
    // The second call repeats the mistake on purpose, and the read below names the same parameter,
    // yet the log must hold a single message.
    animator->setBool("missing", true);
    EXPECT_FALSE(animator->getBool("missing"));
    animator->play("Nowhere");
    engine.step();
    // A play() with an unknown name leaves the current state as it was.
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_EQ(log.count("Animator on 'Door': no parameter named 'missing'"), 1);
    EXPECT_EQ(log.count("Animator on 'Door': no state named 'Nowhere'"), 1);
}

}  // namespace
}  // namespace qb
