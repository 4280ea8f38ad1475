// Skeleton runtime: events on tracks (once each, in order, again on every loop), queued
// animations, and the bone pose that the platform draws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// An arm of two bones; "3" swings the upper bone a quarter turn and rings four events, listed
// out of order.
std::shared_ptr<SkeletonData> armData() {
    auto data = std::make_shared<SkeletonData>();
    // "fore" has "upper" (index 0) as its parent, sits at that bone's tip and is turned 90 degrees
    // from it. Both bones are 1 long, which keeps the expected poses easy to work out by hand.
    data->bones = {{"upper", -1, 1.f}, {"fore", 0, 1.f, {1.f, 0.f}, 90.f}};
    SkeletonAnimation three{.name = "3", .duration = 1.f};
    three.timelines = {{.bone = "upper", .rotation = AnimationCurve::linear(0.f, 0.f, 1.f, 90.f)}};
    three.events = {{"2", 0.6f}, {"begin", 0.f}, {"end", 1.f}, {"1", 0.3f}};
    SkeletonAnimation shortOne{.name = "short", .duration = 0.5f};
    shortOne.events = {{"a", 0.1f}, {"b", 0.4f}};
    SkeletonAnimation idle{.name = "idle", .duration = 0.5f};
    idle.events = {{"blink", 0.25f}};
    SkeletonAnimation flip{.name = "flip", .duration = 1.f};
    // The same angle at every moment, so a test need not care how far into "flip" it is.
    flip.timelines = {{.bone = "upper", .rotation = AnimationCurve::constant(180.f)}};
    data->animations = {three, shortOne, idle, flip};
    return data;
}

struct Heard {
    int track;
    std::string animation;
    std::string event;
    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace, and prints a failed comparison
// as "0:short:a" instead of raw bytes.
void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.track << ":" << h.animation << ":" << h.event;
}

class SkeletonTest : public ::testing::Test {
  protected:
    // Call this before touching skeleton, which points into the engine made here and dangles once
    // that engine is reset or replaced. The heard list is not cleared.
    void make(float frameSeconds) {
        engine = std::make_unique<test::TestEngine>(frameSeconds);
        engine->time().maximumDeltaTime = 2.f;  // frames longer than an animation, too
        engine->addSystem(std::make_unique<AnimationSystem>());
        skeleton = &engine->createObject("WinStars").addComponent<Skeleton>();
        skeleton->data = armData();
        skeleton->addEventListener([this](const TrackEntry& entry, const SkeletonEvent& event) {
            heard.push_back({entry.trackIndex(), entry.animationName(), event.name});
        });
    }
    std::vector<std::string> eventsOn(int track) const {
        std::vector<std::string> names;
        for (const Heard& h : heard)
            if (h.track == track) names.push_back(h.event);
        return names;
    }

    std::unique_ptr<test::TestEngine> engine;
    Skeleton* skeleton = nullptr;
    std::vector<Heard> heard;
};

TEST_F(SkeletonTest, EventsFireOnceEachInOrderAndAgainOnEveryLoopWhateverTheFrameLength) {
    using Names = std::vector<std::string>;
    const Names once = {"begin", "1", "2", "end"};
    // 2.4 s of a 1 s animation is two full rounds and 0.4 s of a third, which reaches "begin" at 0
    // and "1" at 0.3 but not "2" at 0.6.
    const Names looped = {"begin", "1", "2", "end", "begin", "1", "2", "end", "begin", "1"};
    // 2.4 s is a whole number of frames at each length: 144, 24, 6 and 2. The 1.2 s frame is
    // longer than the animation, so a single step must ring a full round and, when looping, the
    // start of the next.
    for (const float frame : {1.f / 60.f, 0.1f, 0.4f, 1.2f}) {
        for (const bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << (loop ? " looping" : ""));
            heard.clear();
            make(frame);
            ASSERT_NE(skeleton->setAnimation(0, "3", loop), nullptr);
            // Rounded, because the division of a float frame length need not come out at exactly
            // the whole number.
            engine->step(static_cast<int>(std::lround(2.4 / frame)));  // 2.4 s
            EXPECT_EQ(eventsOn(0), loop ? looped : once);
            for (const Heard& h : heard) EXPECT_EQ(h.animation, "3");
            engine.reset();
        }
    }
}

TEST_F(SkeletonTest, QueuedAnimationsFollowWhenTheOneBeforeCompletesOrAfterTheirDelay) {
    make(0.05f);
    skeleton->setAnimation(0, "short", false);
    skeleton->addAnimation(0, "idle", true);
    skeleton->addAnimation(1, "3", false, 0.1f);  // an idle track: after 0.1 s
    // An unknown name queues nothing, so track 1 still ends with "3" as its current animation.
    EXPECT_EQ(skeleton->addAnimation(1, "nope", false), nullptr);

    // "short" ends at 0.5 s and "idle" takes over, so "blink" rings at 0.75 s and would next ring
    // at 1.25 s. On track 1, "3" runs from 0.1 s to 1.1 s and has finished by now.
    engine->run(1.2);
    EXPECT_EQ(eventsOn(0), (std::vector<std::string>{"a", "b", "blink"}));
    EXPECT_EQ(eventsOn(1), (std::vector<std::string>{"begin", "1", "2", "end"}));
    const std::vector<Heard> trackZero = {
        {0, "short", "a"}, {0, "short", "b"}, {0, "idle", "blink"}};
    std::vector<Heard> zero;
    for (const Heard& h : heard)
        if (h.track == 0) zero.push_back(h);
    EXPECT_EQ(zero, trackZero);

    ASSERT_NE(skeleton->current(0), nullptr);
    EXPECT_EQ(skeleton->current(0)->animationName(), "idle");
    // 1.2 s less the 0.5 s of "short". The track time is not wrapped at the loop: "idle" lasts
    // only 0.5 s.
    EXPECT_NEAR(skeleton->current(0)->trackTime(), 0.7f, 1e-4f);
    EXPECT_TRUE(skeleton->current(1)->isComplete());  // holds its last pose
    engine->run(0.5);
    // Still the four from before: a finished animation that does not loop stays on its track
    // without ringing again.
    EXPECT_EQ(eventsOn(1).size(), 4u);
}

TEST_F(SkeletonTest, PoseChainsBonesAndTheHigherTrackWins) {
    make(0.05f);
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-4f; };
    engine->step();
    // Kept as a reference and read again after later steps, so the test relies on pose() handing
    // out the same storage, updated in place.
    const auto& pose = skeleton->pose();
    ASSERT_EQ(pose.size(), 2u);  // no track plays: the setup pose
    EXPECT_TRUE(near(pose[0].tip, {1.f, 0.f}));
    EXPECT_TRUE(near(pose[1].position, {1.f, 0.f}));
    EXPECT_TRUE(near(pose[1].tip, {1.f, 1.f}));

    skeleton->setAnimation(0, "3", false);
    engine->run(0.5);
    // Half way, the upper bone is at 45 degrees and its tip at (r, r). The fore bone points at 45
    // + 90 = 135 degrees, a further (-r, r), which ends at (0, 2r).
    const float r = std::sqrt(0.5f);
    EXPECT_NEAR(pose[0].rotation, 45.f, 1e-3f);
    EXPECT_TRUE(near(pose[1].position, {r, r}));
    EXPECT_TRUE(near(pose[1].tip, {0.f, 2.f * r}));

    skeleton->setAnimation(1, "flip", true);
    engine->step();
    // Track 1 replaces the angle from track 0 instead of adding to it: the upper bone points at
    // exactly 180 degrees although "3" is still playing. The fore bone then points at 270, from
    // (-1, 0) down to (-1, -1).
    EXPECT_TRUE(near(pose[0].tip, {-1.f, 0.f}));
    EXPECT_TRUE(near(pose[1].tip, {-1.f, -1.f}));
}

// A follower takes its bone's pose as it stands after each step: a model rigged to an undrawn
// skeleton moves with the animations.
TEST(BoneFollower, TakesItsBonesPoseAfterEachStep) {
    test::TestEngine engine;
    engine.addSystem(std::make_unique<AnimationSystem>());
    auto data = std::make_shared<SkeletonData>();
    data->bones = {{.name = "body", .position = {0.f, 1.f}},
                   {.name = "eye", .parent = 0, .position = {0.5f, 0.f}}};
    SkeletonAnimation hop{.name = "hop", .duration = 1.f};
    // The y curve is added to the setup position: at 0.5 s it gives 1, so the body stands at 1 + 1
    // = 2. The scale is then 2, which carries the eye from 0.5 out to 0.5 * 2 = 1.
    hop.timelines = {{.bone = "body",
                      .y = AnimationCurve::linear(0.f, 0.f, 1.f, 2.f),
                      .scaleX = AnimationCurve::linear(0.f, 1.f, 1.f, 3.f)}};
    data->animations = {hop};
    GameObject& rig = engine.createObject("Rig");
    auto& skeleton = rig.addComponent<Skeleton>();
    skeleton.data = data;
    // A child of the rig, so the bone's pose can be compared directly with the eye's local
    // position.
    GameObject& eye = engine.createObject("Eye", &rig.transform());
    auto& follower = eye.addComponent<BoneFollower>();
    follower.skeleton = skeleton;
    follower.bone = "eye";
    engine.step();
    EXPECT_EQ(eye.transform().localPosition(), glm::vec3(0.5f, 1.f, 0.f)) << "the setup pose";
    skeleton.setAnimation(0, "hop", false);
    engine.run(0.5);
    // Half way: the body is 1 higher and 2 wide, and the eye goes with it.
    EXPECT_NEAR(eye.transform().localPosition().x, 1.f, 1e-3f);
    EXPECT_NEAR(eye.transform().localPosition().y, 2.f, 1e-3f);
    EXPECT_NEAR(eye.transform().localScale().x, 2.f, 1e-3f);
    EXPECT_EQ(eye.transform().localScale().z, 1.f);

    LogCapture log;
    GameObject& nose = engine.createObject("Nose", &rig.transform());
    auto& lost = nose.addComponent<BoneFollower>();
    lost.skeleton = skeleton;
    lost.bone = "nose";
    // Three steps and one message: a missing bone is reported once, not on every frame, and the
    // object stays where it was.
    engine.step(3);
    EXPECT_EQ(nose.transform().localPosition(), glm::vec3(0.f));
    EXPECT_EQ(log.count("BoneFollower on 'Nose': the skeleton has no bone 'nose'"), 1);
}

}  // namespace
}  // namespace qb
