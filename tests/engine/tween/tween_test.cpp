// Tweens of every kind: their values on the way and at the end, their timing in game and real
// time, completion, killing, and targets that go away.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// Used for values on the way, which come from float arithmetic over many frames. End values are
// often compared exactly instead.
constexpr float kTolerance = 1e-4f;

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// An engine with the tween system, a canvas with one element, and a plain object.
struct TweenScene {
    // The body runs after all the member initialisers below, so the TweenSystem is added first and
    // the canvas, box and thing already exist when the UiSystem arrives.
    TweenScene() { engine.addSystem(std::make_unique<UiSystem>(engine)); }

    // Must stay the first member: the initialisers of the others call it, and members are
    // initialised in the order they are declared.
    test::TestEngine engine;  // 60 frames a second
    TweenSystem& tweens = engine.addSystem(std::make_unique<TweenSystem>());
    // The lambda is called on the spot, so the object already has its Canvas component when box is
    // created beneath it.
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& o = engine.createObject("Canvas");
        o.addComponent<Canvas>();
        return o;
    }();
    GameObject& box = engine.createObject("Box", &canvas.transform());
    RectTransform& rect = box.addComponent<RectTransform>();
    GameObject& thing = engine.createObject("Thing");
};

class TweenTest : public ::testing::Test, public TweenScene {};

// One kind of tween, read back as up to three numbers.
struct KindCase {
    const char* name;
    std::function<Tween(TweenScene&)> start;  // from 0 (or no rotation) to `end`
    std::function<glm::vec3(TweenScene&)> read;
    glm::vec3 end;
};

TEST(TweenKindsTest, EveryKindIsHalfWayAtHalfTimeAndExactlyAtItsEndWhenDone) {
    const std::vector<KindCase> cases = {
        {"fade image",
         [](TweenScene& t) {
             // The image is made transparent before the tween is created, so the fade runs from 0
             // to 0.8 and half-way reads 0.4.
             auto& image = t.box.addComponent<Image>();
             image.colour.a = 0.f;
             return tween::fade(image, 0.8f, 1.f);
         },
         [](TweenScene& t) { return glm::vec3(t.box.getComponent<Image>()->colour.a); },
         glm::vec3(0.8f)},
        {"fade text",
         [](TweenScene& t) {
             auto& text = t.box.addComponent<Text>();
             text.colour.a = 0.f;
             return tween::fade(text, 1.f, 1.f);
         },
         [](TweenScene& t) { return glm::vec3(t.box.getComponent<Text>()->colour.a); },
         glm::vec3(1.f)},
        {"fade layer group",
         [](TweenScene& t) {
             auto& group = t.box.addComponent<LayerGroup>();
             group.alpha = 0.f;
             return tween::fade(group, 1.f, 1.f);
         },
         [](TweenScene& t) { return glm::vec3(t.box.getComponent<LayerGroup>()->alpha); },
         glm::vec3(1.f)},
        {"anchored move",
         [](TweenScene& t) {
             return tween::anchorMove(t.rect, {0.f, 2810.f}, 1.f);
         },
         [](TweenScene& t) { return glm::vec3(t.rect.anchoredPosition(), 0.f); },
         {0.f, 2810.f, 0.f}},
        {"world move",
         [](TweenScene& t) {
             return tween::move(t.thing.transform(), {2.f, -4.f, 6.f}, 1.f);
         },
         [](TweenScene& t) { return t.thing.transform().position(); },
         {2.f, -4.f, 6.f}},
        {"local move",
         [](TweenScene& t) {
             return tween::localMove(t.box.transform(), {10.f, 20.f, 0.f}, 1.f);
         },
         [](TweenScene& t) { return t.box.transform().localPosition(); },
         {10.f, 20.f, 0.f}},
        {"scale",
         [](TweenScene& t) {
             // Starts from zero scale, so that half of the end value, (0.5, 1, 1.5), is also the
             // half-way point.
             t.thing.transform().setLocalScale({0.f, 0.f, 0.f});
             return tween::scale(t.thing.transform(), {1.f, 2.f, 3.f}, 1.f);
         },
         [](TweenScene& t) { return t.thing.transform().localScale(); },
         {1.f, 2.f, 3.f}},
        {"world rotation",
         [](TweenScene& t) {
             return tween::rotate(t.thing.transform(), {0.f, 0.f, 90.f}, 1.f);
         },
         [](TweenScene& t) { return t.thing.transform().eulerAngles(); },
         {0.f, 0.f, 90.f}},
        {"local rotation",
         [](TweenScene& t) {
             return tween::localRotate(t.box.transform(), {0.f, 60.f, 0.f}, 1.f);
         },
         [](TweenScene& t) { return t.box.transform().localEulerAngles(); },
         {0.f, 60.f, 0.f}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so components added and values left by one kind cannot
        // reach the next.
        TweenScene t;
        Tween tween = c.start(t);
        // Linear is set because the default out-quad would already be at 0.75 of the way at half
        // time.
        tween.setEase(Ease::Linear);
        t.engine.run(0.5);
        expectNear(c.read(t), c.end * 0.5f);
        // The half second took 30 frames. Another 29 make 59 of the 60 in the one-second tween, so
        // it must still be active, and the single step after that must finish it.
        t.engine.step(29);
        EXPECT_TRUE(tween.isActive());
        t.engine.step();
        EXPECT_FALSE(tween.isActive());
        expectNear(c.read(t), c.end);
    }
}

TEST_F(TweenTest, AJumpPeaksHalfWayAndLandsExactlyOnItsEndPoint) {
    int completions = 0;
    // The arguments after the end point are the hop's height, the number of hops and the duration.
    tween::jump(thing.transform(), {3.f, 0.f, -1.5f}, 2.f, 1, 1.f).onComplete([&] {
        ++completions;
    });
    engine.run(0.5);
    // Half-way in time: at the top of the hop; along the line, the default out-quad's 3/4.
    expectNear(thing.transform().position(), {2.25f, 2.f, -1.125f});
    engine.run(0.5);
    // Compared without tolerance: the last frame has to put the object on the end point itself,
    // not on a sum that comes close. The extra second afterwards shows that completion is not
    // reported again.
    EXPECT_EQ(thing.transform().position(), glm::vec3(3.f, 0.f, -1.5f));
    engine.run(1.0);
    EXPECT_EQ(completions, 1);

    // Two hops up a step: tops at a quarter and three quarters, touching the line half-way.
    thing.transform().setPosition({0.f, 0.f, 0.f});
    // Each of the two hops lasts half a second. At 0.25 s the line has climbed to 0.25 and the hop
    // adds its full 2; at 0.5 s the hop adds nothing and only the line's 0.5 remains.
    tween::jump(thing.transform(), {0.f, 1.f, 0.f}, 2.f, 2, 1.f).setEase(Ease::Linear);
    engine.run(0.25);
    EXPECT_NEAR(thing.transform().position().y, 0.25f + 2.f, kTolerance);
    engine.run(0.25);
    EXPECT_NEAR(thing.transform().position().y, 0.5f, kTolerance);

    // Snapping keeps every position on whole units.
    tween::jump(thing.transform(), {7.f, 0.f, 0.f}, 0.5f, 1, 1.f, true);
    // Sixty frames cover the whole one-second jump, so the in-between positions are checked as
    // well as the landing.
    for (int frame = 0; frame < 60; ++frame) {
        engine.step();
        const glm::vec3 p = thing.transform().position();
        ASSERT_EQ(p, glm::round(p)) << "frame " << frame;
    }
    EXPECT_EQ(thing.transform().position(), glm::vec3(7.f, 0.f, 0.f));
}

TEST_F(TweenTest, GameTimeTweensStandStillWhileTheGameIsStoppedAndRealTimeOnesGoOn) {
    auto& image = box.addComponent<Image>();
    Tween gameTime = tween::move(thing.transform(), {1.f, 0.f, 0.f}, 1.f);
    Tween realTime = tween::fade(image, 0.f, 1.f).setRealTime();
    // With a time scale of 0 game time does not advance, yet run still passes a real second,
    // enough for the fade to finish.
    engine.time().timeScale = 0.f;
    engine.run(1.0);
    EXPECT_TRUE(gameTime.isActive());
    EXPECT_EQ(thing.transform().position().x, 0.f);
    EXPECT_FALSE(realTime.isActive());
    EXPECT_EQ(image.colour.a, 0.f);

    engine.time().timeScale = 1.f;
    // The move needs its full second here, since none of its duration was used up while the game
    // stood still.
    engine.run(1.0);
    EXPECT_FALSE(gameTime.isActive());
    EXPECT_EQ(thing.transform().position().x, 1.f);
}

TEST(TweenFramesTest, AFractionOfASecondEndsOnTheFrameThatReachesIt) {
    // 0.1 s frames summed in float fall a hair short of 0.3 s after three of them.
    test::TestEngine engine{0.1f};
    engine.addSystem(std::make_unique<TweenSystem>());
    Transform& thing = engine.createObject("Thing").transform();
    bool completed = false;
    tween::move(thing, {3.f, 0.f, 0.f}, 0.3f).onComplete([&] { completed = true; });
    // Two frames make 0.2 s, short of the 0.3 s asked for. The third must complete the tween and
    // leave it exactly on its end, with no fourth frame needed.
    engine.step(2);
    EXPECT_FALSE(completed);
    engine.step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(thing.position(), glm::vec3(3.f, 0.f, 0.f));
}

TEST_F(TweenTest, ATweenMadeDuringUpdateFirstMovesInTheNextFrame) {
    struct Mover : Behaviour<Mover> {
        void update() override {
            // The flag limits this to one tween. Without it every update would start another move
            // from wherever the object then stood.
            if (!made) tween::move(transform(), {1.f, 0.f, 0.f}, 0.5f).setEase(Ease::Linear);
            made = true;
        }
        bool made = false;
    };
    thing.addComponent<Mover>();
    engine.step();
    EXPECT_EQ(thing.transform().position().x, 0.f);
    engine.step();
    // One frame is 1/60 s of a 0.5 s linear move, which is 1/30 of the way to x = 1.
    EXPECT_NEAR(thing.transform().position().x, 1.f / 30.f, kTolerance);
}

TEST_F(TweenTest, ADelayPassesBeforeTheStartValueIsReadAndCompletionComesOnce) {
    int completions = 0;
    Tween move = tween::anchorMove(rect, {100.f, 0.f}, 1.f)
                     .setDelay(0.5f)
                     .setEase(Ease::Linear)
                     .onComplete([&] { ++completions; });
    engine.run(0.25);
    rect.setAnchoredPosition({50.f, 0.f});  // still waiting: the tween will start from here
    engine.run(0.75);
    // One second has passed: half of it delay, half of it movement. Half-way from 50 to 100 is 75,
    // whereas a start value read when the tween was made, 0, would give 50.
    EXPECT_NEAR(rect.anchoredPosition().x, 75.f, kTolerance);
    // The delay and the move take 90 frames together and 60 are behind us, so 29 more stop one
    // frame short of the end.
    engine.step(29);
    EXPECT_EQ(completions, 0);
    engine.step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(100.f, 0.f));
    // Killing with completion after the tween has ended must do nothing, so the callback's count
    // stays at 1.
    move.kill(true);
    engine.run(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KilledTweensStopAndTweensOfDestroyedTargetsEndSilently) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    Tween stopped = tween::move(thing.transform(), {1.f, 0.f, 0.f}, 1.f)
                        .setEase(Ease::Linear)
                        .onComplete(count);
    engine.run(0.5);
    // A plain kill leaves the target where it is, at 0.5, and does not call onComplete.
    stopped.kill();
    engine.run(1.0);
    EXPECT_NEAR(thing.transform().position().x, 0.5f, kTolerance);

    Tween finished = tween::scale(thing.transform(), {2.f, 2.f, 2.f}, 1.f).onComplete(count);
    // With true, the target jumps to its end value and onComplete runs at once, without a frame
    // passing. The second call finds the tween finished, and a count of 1 covers both that and the
    // silent kill above.
    finished.kill(true);
    finished.kill(true);
    EXPECT_EQ(thing.transform().localScale(), glm::vec3(2.f));
    EXPECT_EQ(completions, 1);

    GameObject& doomed = engine.createObject("Doomed", &canvas.transform());
    doomed.addComponent<RectTransform>();
    Tween orphan = tween::fade(doomed.addComponent<Image>(), 0.f, 1.f).onComplete(count);
    tween::move(thing.transform(), {5.f, 0.f, 0.f}, 1.f).onComplete(count);
    tween::rotate(thing.transform(), {0.f, 90.f, 0.f}, 1.f).onComplete(count);
    engine.run(0.5);
    engine.destroy(doomed);
    // Takes the game object, although both tweens were started on its transform. Like the fade on
    // the destroyed object, they end without their callbacks, so the count is still 1 and no tween
    // stays active.
    tween::killTweensOf(thing);
    engine.run(1.0);
    EXPECT_FALSE(orphan.isActive());
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationsTakeTheShortWayRound) {
    thing.transform().setEulerAngles({0.f, 0.f, 350.f});
    tween::rotate(thing.transform(), {0.f, 0.f, 10.f}, 1.f).setEase(Ease::Linear);
    // From 350 to 10 degrees the short way is 20 degrees, so half-way is exactly no rotation. A
    // quaternion and its negative mean the same rotation, hence the absolute value of the dot
    // product: 1 here, 0 had the turn gone through 180.
    engine.run(0.5);
    // Through 0 degrees, not back through 180.
    EXPECT_NEAR(std::abs(glm::dot(thing.transform().rotation(), glm::quat(1.f, 0.f, 0.f, 0.f))),
                1.f, 1e-5f);
}

}  // namespace
}  // namespace qb
