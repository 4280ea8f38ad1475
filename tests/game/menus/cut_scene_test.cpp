// The cut-scene's shots and black screens on their times, its skip, and the skeleton player's
// tracks.
#include "game/menus/quibbo_animation_manager.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton.h"
#include "game/menus/bonaro_animation_manager.h"
#include "support/test_engine.h"

namespace quibbo::test {
namespace {

// Frames of 1/20 s, so the times in the test read exactly.
class CutScene : public ::testing::Test {
  protected:
    // shot1 and shot2 are lengths, while firstBlack is a time from the start. With 5, 4 and 4.75,
    // the first shot ends at 5 s, the second at 9 s, and the first black screen starts at 4.75 s.
    void build(float shot1, float shot2, float firstBlack) {
        qb::Scene& scene = engine.activeScene();
        first = &scene.createObject("Scene1");
        second = &scene.createObject("Scene2");
        black = &scene.createObject("BlackScreen");
        // Must be inactive before the counter is added below: on an active object onEnable() could
        // run before its count pointer is set, or add a start the manager did not make.
        black->setActive(false);
        qb::GameObject& o = scene.createObject("CutScene");
        o.addComponent<qb::AudioSource>();
        manager = &o.addComponent<QuibboAnimationManager>();
        manager->Scene1 = first;
        manager->Scene2 = second;
        manager->blackScreen = black;
        manager->transation1 = shot1;
        manager->transation2 = shot2;
        manager->blackScreenTransaction = firstBlack;
        manager->onFinished = [this] { ++finishedCalls; };
        // The black screen's restarts, seen as activations.
        black->addComponent<ActivationCounter>().count = &blackStarts;
    }

    struct ActivationCounter : qb::Behaviour<ActivationCounter> {
        int* count = nullptr;
        void onEnable() override { ++*count; }
    };

    // "1", "2" or "" (no shot) at each time of `times`, with the black screens started by then.
    std::string at(double time) {
        while (engine.time().time < time - 1e-6) engine.step(1);
        return std::string(first->activeSelf() ? "1" : "") + (second->activeSelf() ? "2" : "") +
               " black " + std::to_string(blackStarts);
    }

    qb::test::TestEngine engine{0.05f};
    qb::GameObject* first = nullptr;
    qb::GameObject* second = nullptr;
    qb::GameObject* black = nullptr;
    QuibboAnimationManager* manager = nullptr;
    int blackStarts = 0;
    int finishedCalls = 0;
};

TEST_F(CutScene, ShotsAndBlackScreensFollowTheirTimes) {
    build(5.f, 4.f, 4.75f);
    EXPECT_EQ(at(0.05), "1 black 0");
    EXPECT_EQ(at(4.80), "1 black 1");
    EXPECT_EQ(at(5.05), "2 black 1");
    EXPECT_EQ(at(8.70), "2 black 1");
    // The second black screen starts between 8.70 and 8.80, about a quarter second before the shot
    // ends at 9 s, just as the first leads the cut at 5 s.
    EXPECT_EQ(at(8.80), "2 black 2");
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_EQ(at(9.05), " black 2");
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(manager->finished());
}

// The second Skip() must change nothing, so the callback and the black screen each count once.
// Running on to 10 s passes the times 4.75, 5 and 9 s at which the cuts were due.
TEST_F(CutScene, ATapSkipsItOnceAndNothingFollows) {
    build(5.f, 4.f, 4.75f);
    at(2.0);
    manager->Skip();
    manager->Skip();
    EXPECT_EQ(at(2.05), " black 1");
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(at(10.0), " black 1") << "the cancelled cuts must not come back";
    EXPECT_EQ(finishedCalls, 1);
}

// Plays the same list with isUI on and off. The flag decides which of the two references receives
// the skeleton, and the other stays null.
TEST(BonaroAnimationManager, QueuesItsListOnTheTracksInOrder) {
    qb::test::TestEngine engine;
    engine.addSystem(std::make_unique<qb::AnimationSystem>());
    auto data = std::make_shared<qb::SkeletonData>();
    data->bones.push_back({.name = "root"});
    // Each animation lasts 1 s, so the later run of 1.2 s ends the intro and finds the queued loop
    // playing.
    for (const char* name : {"intro", "loop", "blink"})
        data->animations.push_back({.name = name, .duration = 1.f});
    for (bool isUI : {true, false}) {
        qb::GameObject& o = engine.activeScene().createObject("Figure");
        auto& skeleton = o.addComponent<qb::Skeleton>();
        skeleton.data = data;
        auto& player = o.addComponent<BonaroAnimationManager>();
        player.isUI = isUI;
        // The two entries on track 0 play one after the other, while blink starts at once on track
        // 2. It leaves out its loop flag to exercise the default.
        player.bonaroTrack = {{"intro", 0, false}, {"loop", 0, true}, {"blink", 2}};
        engine.step(1);
        EXPECT_EQ((isUI ? player.skeletonGra : player.skeleton).get(), &skeleton);
        EXPECT_EQ((isUI ? player.skeleton : player.skeletonGra).get(), nullptr);
        ASSERT_NE(skeleton.current(0), nullptr);
        EXPECT_EQ(skeleton.current(0)->animationName(), "intro");
        EXPECT_EQ(skeleton.current(2)->animationName(), "blink");
        EXPECT_TRUE(skeleton.current(2)->loop) << "looping unless told otherwise";
        engine.run(1.2);
        EXPECT_EQ(skeleton.current(0)->animationName(), "loop") << "follows the intro";
        EXPECT_TRUE(skeleton.current(0)->loop);
    }
}

}  // namespace
}  // namespace quibbo::test
