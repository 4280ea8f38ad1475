// The kitchen props' own rules: timers, phases, buttons and the one-use plate and toast, in a
// small scene with real physics contacts where a contact starts them.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/animator_run_manager.h"
#include "game/level/cake_vertical_mover.h"
#include "game/level/hero_fall.h"
#include "game/level/kettle.h"
#include "game/level/kettle_animation.h"
#include "game/level/micro_wave_door_manager.h"
#include "game/level/mixers_animation_manager.h"
#include "game/level/orange_button.h"
#include "game/level/plate.h"
#include "game/level/push_animated_button.h"
#include "game/level/toast.h"
#include "game/level/toaster_button_manager.h"
#include "game/level/water_skin.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// Builds a small scene by hand for each test and checks how the kitchen props answer to time and
// to contact. A test passes its scene to open, which also runs the first frame so that components
// can start, then finds objects by name and moves a visitor in and out of triggers. Results are
// read from animator booleans, colliders, transforms or the log. Animators get a controller with
// one idle state and just the listed parameters, so booleans can be checked without real clips.
// Times add up within a test: each run starts where the last one ended, and the frames spent in
// moveTo count too.
std::shared_ptr<const qb::AnimatorController> controllerWith(std::vector<std::string> names) {
    auto c = std::make_shared<qb::AnimatorController>();
    for (auto& n : names) c->parameters.push_back({n});
    c->states.push_back({"Idle"});
    return c;
}

class KitchenProps : public test::LevelEngine {
  protected:
    // Builds the scene with `setUp` and runs its first frame.
    void open(std::function<void(qb::Scene&)> setUp) {
        // The name is the same on each call, so a test that loops can call open again and get a
        // fresh scene in place of the last.
        engine.registerScene("KitchenProps", std::move(setUp));
        engine.loadFirstScene("KitchenProps");
        engine.step();
    }
    qb::GameObject& named(std::string_view name) { return *engine.activeScene().findByName(name); }
    qb::Animator& animated(qb::GameObject& o, std::vector<std::string> parameters) {
        auto& a = o.addComponent<qb::Animator>();
        a.controller = controllerWith(std::move(parameters));
        return a;
    }
    // A falling cube tagged "Player" dropped into the trigger at `at`.
    qb::GameObject& visitor(qb::Scene& s, glm::vec3 at) {
        qb::GameObject& o = object(s, "Visitor", nullptr, "Player");
        o.transform().setPosition(at);
        o.addComponent<qb::BoxCollider>().size = glm::vec3(0.3f);
        // A kinematic body is not pulled down by gravity, so the visitor stays parked until
        // something sets its position.
        o.addComponent<qb::Rigidbody>().isKinematic = true;
        return o;
    }
    void moveTo(qb::GameObject& o, glm::vec3 at) {
        o.transform().setPosition(at);
        // Setting the position alone reports no contact; these frames let physics see the new
        // overlap, or its end, and call the trigger handlers.
        engine.step(3);
    }
};

TEST_F(KitchenProps, AKettleIsOpenForTwoSecondsThenClosedForTwoWithItsSteamColliderOnlyWhileOpen) {
    open([this](qb::Scene& s) {
        qb::GameObject& kettle = object(s, "Kettle");
        animated(kettle, {"is_close"});
        qb::GameObject& steam = object(s, "Steam");
        steam.addComponent<qb::BoxCollider>().isTrigger = true;
        auto& k = kettle.addComponent<KettleAnimation>();
        k.steamColider = steam;
        k.smoke = object(s, "Smoke").addComponent<qb::ParticleSystem>();
    });
    auto& anim = *named("Kettle").getComponent<qb::Animator>();
    auto& box = *named("Steam").getComponent<qb::BoxCollider>();
    // Samples lie inside the phases, away from the switches: open 0-2, closed 2-4, open 4-6,
    // closed 6-8, open from 8. The one frame already run by open therefore cannot change a result.
    const struct {
        double at;
        bool open;
    } windows[] = {{1.0, true}, {3.0, false}, {5.0, true}, {7.0, false}, {8.9, true}};
    double now = 0.0;
    for (auto w : windows) {
        engine.run(w.at - now);
        now = w.at;
        EXPECT_EQ(box.enabled(), w.open) << "at " << w.at << " s";
        EXPECT_EQ(anim.getBool("is_close"), !w.open) << "at " << w.at << " s";
        EXPECT_EQ(named("Smoke").getComponent<qb::ParticleSystem>()->isPlaying(), w.open);
    }
}

TEST_F(KitchenProps, AnAnimatorRunManagerActsOnePeriodAfterStartAndHoldsForTheClipsLength) {
    open([this](qb::Scene& s) {
        qb::GameObject& kettle = object(s, "Kettle");
        animated(kettle, {"Steam"});
        auto& k = kettle.addComponent<Kettle>();
        k.steamExit = object(s, "Spout", &kettle);
        qb::GameObject& puff = object(s, "SteamTemplate");
        puff.setActive(false);
        k.Steam = puff;
        auto& runner = kettle.addComponent<AnimatorRunManager>();
        runner.booleanTransaction = "Steam";
        auto clip = std::make_shared<qb::AnimationClip>();
        // The clip has no curves; its length alone decides how long the boolean stays on.
        clip->length = 0.5f;
        runner.clip = clip;
    });
    auto& anim = *named("Kettle").getComponent<qb::Animator>();
    auto& kettle = *named("Kettle").getComponent<Kettle>();
    // The steam has to exist after the first frame but stay inactive until the first period ends.
    ASSERT_TRUE(kettle.GeneratedSteam);
    EXPECT_FALSE(kettle.GeneratedSteam->activeSelf());
    engine.run(1.9);
    EXPECT_FALSE(anim.getBool("Steam"));
    engine.run(0.2);
    EXPECT_TRUE(anim.getBool("Steam"));
    EXPECT_TRUE(kettle.GeneratedSteam->activeSelf());
    // The clock is now at 2.7 s: on from about 2.0, plus the clip's 0.5, means off from about 2.5.
    engine.run(0.6);
    EXPECT_FALSE(anim.getBool("Steam"));
    EXPECT_FALSE(kettle.GeneratedSteam->activeSelf());
    engine.run(1.5);  // the second puff, about 4 s after start
    EXPECT_TRUE(anim.getBool("Steam"));
}

struct MixerCase {
    int runningType;
    // The value of isTrigger that the blades' collider has in the scene, before the mixer starts.
    bool sceneTrigger;
    // The value of isTrigger expected at 4.1 s, once an alternating mixer has gone from spinning
    // to resting.
    bool triggerAfterOnePhase;
};

class Mixer : public KitchenProps, public ::testing::WithParamInterface<MixerCase> {};

TEST_P(Mixer, SwitchesItsColliderWithItsSpinOnlyWhenItAlternates) {
    const MixerCase c = GetParam();
    open([&](qb::Scene& s) {
        qb::GameObject& mixer = object(s, "Mixer", nullptr, "Mixer");
        animated(mixer, {"rotate"});
        object(s, "Blades", &mixer).addComponent<qb::BoxCollider>().isTrigger = c.sceneTrigger;
        mixer.addComponent<MixersAnimationManager>().runningType = c.runningType;
    });
    auto& box = *named("Blades").getComponent<qb::BoxCollider>();
    auto& anim = *named("Mixer").getComponent<qb::Animator>();
    EXPECT_TRUE(anim.getBool("rotate"));
    // Running type 1 is resting by now, with its collider solid; by 8.1 s it spins again and the
    // collider is a trigger once more. The other types still spin at both samples.
    engine.run(4.1);
    EXPECT_EQ(box.isTrigger, c.triggerAfterOnePhase);
    EXPECT_EQ(anim.getBool("rotate"), c.runningType != 1);
    engine.run(4.0);
    EXPECT_EQ(anim.getBool("rotate"), true);
    EXPECT_EQ(box.isTrigger, c.runningType == 1 ? true : c.sceneTrigger);
}

// The two cases of type 0 differ only in the collider's starting value, which shows that a mixer
// that does not alternate leaves the collider as the scene set it instead of forcing it to a
// trigger.
INSTANTIATE_TEST_SUITE_P(RunningTypes, Mixer,
                         ::testing::Values(MixerCase{1, true, false}, MixerCase{0, true, true},
                                           MixerCase{0, false, false}, MixerCase{2, true, true}));

TEST_F(KitchenProps, HoldingThePushButtonSinksTheCakeAndFreezesTheSpatulasUntilLetGo) {
    open([this](qb::Scene& s) {
        // The mover is given no reference to the stand, so it has to find it by itself during the
        // first frame.
        qb::GameObject& stand = object(s, "Stand", nullptr, "Stand");
        (void)stand;
        qb::GameObject& cake = object(s, "Cake");
        cake.transform().setLocalPosition({0.f, 1.f, 0.f});
        auto& mover = cake.addComponent<CakeVerticalMover>();
        // At 2 units a second the whole range of 1 takes half a second, so the runs of one second
        // below reach the bound with time to spare.
        mover._Speed = 2.f;
        mover._MinY = 0.f;
        mover._MaxY = 1.f;
        mover._MinStandScale = 0.f;
        mover._MaxStandScale = 0.5f;
        qb::GameObject& spatulas = object(s, "Spatulas");
        // No parameters are needed, since the button freezes the spatulas by disabling the whole
        // animator.
        animated(spatulas, {});
        qb::GameObject& button = trigger(s, "Button", "Untagged", {5.f, 0.f, 0.f});
        auto& push = button.addComponent<PushAnimatedButton>();
        push.cakeVerticalMover = mover;
        push.spatuls = spatulas;
        // Starts well away from the button at x = 5, so nothing is pressed before the first
        // moveTo.
        visitor(s, {0.f, 5.f, 0.f});
    });
    auto& cake = named("Cake");
    auto& spatulas = *named("Spatulas").getComponent<qb::Animator>();
    EXPECT_EQ(cake.getComponent<CakeVerticalMover>()->_Stand.get(), &named("Stand"));
    moveTo(named("Visitor"), {5.f, 0.f, 0.f});
    EXPECT_FALSE(spatulas.enabled());
    engine.run(1.0);
    EXPECT_LE(cake.transform().localPosition().y, 0.f);
    // The cake may pass its bound by the last step: 2 units a second over 60 frames is about
    // 0.033.
    EXPECT_GT(cake.transform().localPosition().y, -2.f / 60.f - 1e-4f);  // at most a frame past
    EXPECT_LT(named("Stand").transform().localScale().y, 1.f);
    // Leaving the trigger counts as letting go: the spatulas move again and the cake climbs back
    // to its upper bound.
    moveTo(named("Visitor"), {0.f, 5.f, 0.f});
    EXPECT_TRUE(spatulas.enabled());
    engine.run(1.0);
    EXPECT_GE(cake.transform().localPosition().y, 1.f);
}

TEST_F(KitchenProps, OnlyASpringMicrowaveButtonClosesTheDoorAgainOnRelease) {
    // Type -1 is the spring button: on release it sets close, clears open and comes back up
    // itself. Type 0 keeps the door open and itself pressed.
    for (int type : {-1, 0}) {
        SCOPED_TRACE(type);
        open([&](qb::Scene& s) {
            qb::GameObject& door = object(s, "Door");
            animated(door, {"open", "close"});
            qb::GameObject& button = trigger(s, "Button", "Untagged", {5.f, 0.f, 0.f});
            animated(button, {"RunAnimation"});
            auto& m = button.addComponent<MicroWaveDoorManager>();
            m.animator = door.getComponent<qb::Animator>();
            m.typeOfButton = type;
            visitor(s, {0.f, 5.f, 0.f});
        });
        // Looked up inside the loop, because each pass loads a new scene and a reference from the
        // pass before would belong to the old one.
        auto& door = *named("Door").getComponent<qb::Animator>();
        moveTo(named("Visitor"), {5.f, 0.f, 0.f});
        EXPECT_TRUE(door.getBool("open"));
        moveTo(named("Visitor"), {0.f, 5.f, 0.f});
        EXPECT_EQ(door.getBool("close"), type == -1);
        EXPECT_EQ(door.getBool("open"), type != -1);
        EXPECT_EQ(named("Button").getComponent<qb::Animator>()->getBool("RunAnimation"),
                  type != -1);
    }
}

TEST_F(KitchenProps, TheOvenButtonPutsOutEveryFlameOnceAndASecondPressOnlyPresses) {
    open([this](qb::Scene& s) {
        qb::GameObject& flame = object(s, "FlameTemplate");
        (void)flame;
        qb::GameObject& button = trigger(s, "Button", "Untagged", {5.f, 0.f, 0.f});
        animated(button, {"RunAnimation"});
        auto& oven = button.addComponent<OrangeButton>();
        oven.fireObj = flame;
        for (int i = 0; i < 4; ++i) oven.oveneyes.push_back(object(s, "Burner"));
        visitor(s, {0.f, 5.f, 0.f});
    });
    auto& oven = *named("Button").getComponent<OrangeButton>();
    // One flame per burner has to be there after the first frame, before any press.
    ASSERT_EQ(oven.fires.size(), 4u);
    for (auto& f : oven.fires) EXPECT_TRUE(f);
    for (int press = 0; press < 2; ++press) {
        moveTo(named("Visitor"), {5.f, 0.f, 0.f});
        // The list keeps its entries; a reference to a destroyed flame tests false. On the second
        // pass they are already gone, and the press has to cope with that.
        for (auto& f : oven.fires) EXPECT_FALSE(f);
        EXPECT_TRUE(named("Button").getComponent<qb::Animator>()->getBool("RunAnimation"));
        // Cleared by hand so that the second pass can show that the press sets it again.
        named("Button").getComponent<qb::Animator>()->setBool("RunAnimation", false);
        moveTo(named("Visitor"), {0.f, 5.f, 0.f});
    }
}

TEST_F(KitchenProps, ASecondEntryIntoAPendingToastAddsNoSecondThrow) {
    open([this](qb::Scene& s) {
        qb::GameObject& toaster = object(s, "Toaster");
        auto& parts = toaster.addComponent<ToasterButtonManager>();
        parts.animators.push_back(animated(object(s, "Slice"), {"Jumb"}));
        qb::GameObject& slot = trigger(s, "Slot", "Untagged", {5.f, 0.f, 0.f});
        slot.addComponent<Toast>().toasterButton = parts;
        visitor(s, {0.f, 5.f, 0.f});
    });
    auto& toast = *named("Slot").getComponent<Toast>();
    auto& slice = *named("Slice").getComponent<qb::Animator>();
    moveTo(named("Visitor"), {5.f, 0.f, 0.f});
    // The flag is down while a throw is pending and comes back up once the throw is done, which is
    // what makes the entry below count for nothing.
    EXPECT_FALSE(toast.flag);
    moveTo(named("Visitor"), {0.f, 5.f, 0.f});
    moveTo(named("Visitor"), {5.f, 0.f, 0.f});
    // Three moves of three frames have already used about 0.15 s, so this reaches 1.95 s, just
    // short of the throw at about 2 s, and the next run passes it.
    engine.run(1.8);
    EXPECT_FALSE(slice.getBool("Jumb"));
    engine.run(0.2);
    EXPECT_TRUE(slice.getBool("Jumb"));
    EXPECT_FLOAT_EQ(slice.speed, 2.5f);
    EXPECT_TRUE(toast.flag);
    // Cleared so that a second throw would show; 2.5 s is longer than the whole delay, so one
    // queued by the second entry would have come by then.
    slice.setBool("Jumb", false);
    engine.run(2.5);
    EXPECT_FALSE(slice.getBool("Jumb")) << "the second entry threw again";
}

TEST_F(KitchenProps, TheToastThrowsARestingHeroUpAndItLandsBackOnItsCell) {
    open([this](qb::Scene& s) {
        qb::GameObject& top = object(s, "Top");
        // Half of the height 0.5 is 0.25, so the upper face lies at y = 0.
        top.transform().setPosition({0.f, -0.25f, 0.f});
        top.addComponent<qb::BoxCollider>().size = {3.f, 0.5f, 3.f};
        qb::GameObject& hero = solidCube(s, "Quibbo", {0.f, 0.5f, 0.f}, nullptr, "Player");
        hero.getComponent<qb::BoxCollider>()->size = glm::vec3(0.9f);
        hero.addComponent<HeroFall>();
        // The slot covers the hero's own cell, so contact starts without any move. It has no
        // toaster parts, and the hero has to be thrown all the same.
        trigger(s, "Slot", "Untagged", {0.f, 0.5f, 0.f}).addComponent<Toast>();
    });
    qb::GameObject& hero = named("Quibbo");
    auto& body = *hero.getComponent<qb::Rigidbody>();
    engine.run(1.9);
    // Still kinematic just before the throw; a force does not move a kinematic body, so the body
    // has to be released for the throw and held again after landing.
    EXPECT_TRUE(body.isKinematic);
    float highest = 0.f;
    // These frames cover about 1.9 to 2.9 s, and the peak is kept because the hero may be falling
    // again by the end.
    for (int i = 0; i < 60; ++i) {
        engine.step();
        highest = std::max(highest, hero.transform().position().y);
    }
    EXPECT_GT(highest, 0.6f) << "the force of 100 did not move the hero";
    engine.run(1.0);
    EXPECT_TRUE(body.isKinematic);
    // An unscaled collider of 0.9 would rest with its centre at 0.45, so 0.5 means that the
    // landing restores the cell's height and does not merely stop on the surface.
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(hero.transform().position().x, 0.f, 1e-4f);
}

TEST_F(KitchenProps, ThePlateActsOnceEvenWhileTheHeroStaysOnIt) {
    open([this](qb::Scene& s) {
        // The plate is given no reference to this object and has to find it in the scene; it marks
        // where the visitor ends up.
        object(s, "Target", nullptr, "CakeMissedVolume").transform().setPosition({0.f, 0.f, 4.f});
        qb::GameObject& plate = trigger(s, "Plate", "Untagged", {5.f, 0.f, 0.f});
        plate.addComponent<Plate>();
        visitor(s, {0.f, 5.f, 0.f});
    });
    moveTo(named("Visitor"), {5.f, 0.f, 0.f});
    engine.step(5);
    EXPECT_EQ(log.count("trig for winanimation"), 1);
    // The lowered flag marks the plate as used, although the visitor has not left it.
    EXPECT_FALSE(named("Plate").getComponent<Plate>()->flag);
    engine.run(2.1);
    EXPECT_NEAR(glm::distance(named("Visitor").transform().position(), glm::vec3(0, 0, 4)), 0.f,
                1e-3f);
    EXPECT_EQ(log.count("trig for winanimation"), 1);
}

TEST_F(KitchenProps, WaterSplashesOnlyUnderSomethingAboveIt) {
    for (bool roof : {true, false}) {
        SCOPED_TRACE(roof);
        open([&](qb::Scene& s) {
            qb::GameObject& water = trigger(s, "Water", "Untagged", {5.f, 0.f, 0.f});
            qb::GameObject& splash = object(s, "SplashTemplate");
            water.addComponent<WaterSkin>().dropInWaterEffect = splash;
            // The shelf hangs above the water, clear of the visitor at y = 0. The pass without it
            // makes the same contact, so the contact alone is not enough for a splash.
            if (roof) solidCube(s, "Shelf", {5.f, 3.f, 0.f});
            visitor(s, {0.f, 5.f, 0.f});
        });
        moveTo(named("Visitor"), {5.f, 0.f, 0.f});
        int splashes = 0;
        // The splash is a copy placed under the water and keeps the template's name; the template
        // itself is no child of the water, so it is not counted.
        for (auto* c : named("Water").transform().children())
            splashes += c->gameObject().name() == "SplashTemplate";
        EXPECT_EQ(splashes, roof ? 1 : 0);
    }
}

}  // namespace
}  // namespace quibbo
