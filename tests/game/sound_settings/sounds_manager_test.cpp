// SoundsManager and PauseVolumeBridge across scene loads: one live instance, the music chosen
// by scene name, the effects volume pushed onto every other source, and the sliders.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/sound_settings/pause_volume_bridge.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/sound_settings/volume_keys.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// Silence of 44100 * 30 samples at 44100 a second, which is 30 s. That is longer than any stretch
// of music in these tests, so a looping player never wraps and its time only grows while it plays
// on.
qb::AudioClipPtr clip(std::string name) {
    return std::make_shared<const qb::AudioClip>(std::move(name), std::vector<float>(44100 * 30),
                                                 44100);
}

// Every scene holds a sound keeper (as the menu scenes do) and one effect source "FX".
class SoundsTest : public ::testing::Test {
  protected:
    SoundsTest() {
        engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
        engine.addSystem(std::make_unique<qb::AudioSystem>(nullptr));
        for (const char* name :
             {"Splash", "Start", "Menu", "Tutorial", "Levels1-10", "Levels11-20", "EndlessRunner"})
            engine.registerScene(name, [this](qb::Scene& scene) { build(scene); });
        // These two are static and outlive a test's engine. Without the reset a test would begin
        // with the volumes of the one before it.
        SoundsManager::FXsVolume = kUnsetVolume;
        SoundsManager::musicVolume = kUnsetVolume;
    }

    // Runs at each load of a scene, so each load brings a second keeper that competes with the one
    // already living.
    void build(qb::Scene& scene) {
        qb::GameObject& keeper = scene.createObject("SoundsManager");
        auto& player = keeper.addComponent<qb::AudioSource>();
        player.loop = true;
        auto& manager = keeper.addComponent<SoundsManager>();
        manager.musicPlayer = &player;
        manager.menuMusic = menu;
        manager.gameMusic = game;
        auto& fx = scene.createObject("FX").addComponent<qb::AudioSource>();
        fx.clip = clip("fx");
        // Differs from the volumes the tests expect, so a source that was missed by the manager is
        // noticed.
        fx.volume = 0.9f;
    }

    // The extra frames let the new scene come up and its surplus keeper go before a test looks.
    void load(const char* name) {
        engine.loadScene(name);
        engine.step(2);
    }
    // Goes through Instance because the player that matters belongs to the surviving keeper, not
    // to the copy in the newest scene.
    qb::AudioSource& music() { return *SoundsManager::Instance->musicPlayer; }
    // Looked up afresh on each call, since each scene load builds a new "FX" and a reference from
    // before the load must not be kept.
    qb::AudioSource& fx() { return *engine.find("FX")->getComponent<qb::AudioSource>(); }

    qb::test::TestEngine engine;
    // Made once for each test and shared by all its scenes, so comparing clip pointers tells which
    // tune is playing.
    qb::AudioClipPtr menu = clip("menu");
    qb::AudioClipPtr game = clip("game");
};

TEST_F(SoundsTest, MusicFollowsTheSceneNameAndRunsOnBetweenLevelScenes) {
    engine.loadFirstScene("Splash");
    engine.step(2);
    SoundsManager* first = SoundsManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(music().isPlaying()) << "the splash has no music";

    struct Visit {
        const char* scene;
        const qb::AudioClipPtr* clip;
        // True where the tune changes, false where the scene before already had the same one.
        bool fromTheStart;
    };
    // The menu tune carries on from Start into EndlessRunner, and the game tune from Levels1-10
    // through Levels11-20 to Tutorial. Only a move between the two groups starts a tune from its
    // beginning.
    const Visit visits[] = {
        {"Start", &menu, true},        {"EndlessRunner", &menu, false}, {"Levels1-10", &game, true},
        {"Levels11-20", &game, false}, {"Tutorial", &game, false},      {"Menu", &menu, true},
        {"Start", &menu, false},       {"Levels1-10", &game, true},
    };
    for (const Visit& v : visits) {
        engine.run(1.0);  // the music gets a second in
        // With a second already played, a restart (time below 0.1) can't be mistaken for music
        // that ran on (time above this value).
        const double before = music().time();
        load(v.scene);
        SCOPED_TRACE(v.scene);
        EXPECT_EQ(SoundsManager::Instance.get(), first) << "later copies remove themselves";
        EXPECT_EQ(music().clip, *v.clip);
        EXPECT_TRUE(music().isPlaying());
        if (v.fromTheStart)
            EXPECT_LT(music().time(), 0.1);
        else
            EXPECT_GT(music().time(), before);
    }
    // Nine loads built nine keepers, and one is left.
    EXPECT_EQ(engine.findObjectsOfType<SoundsManager>().size(), 1u);
}

// Both volumes start as kUnsetVolume and the store is empty, so 0.75 is the default. The effect
// source was built with 0.9, so its 0.75 must have been pushed onto it.
TEST_F(SoundsTest, WithNothingStoredBothVolumesAreThreeQuarters) {
    engine.loadFirstScene("Start");
    engine.step(1);
    EXPECT_FLOAT_EQ(SoundsManager::musicVolume, 0.75f);
    EXPECT_FLOAT_EQ(SoundsManager::FXsVolume, 0.75f);
    EXPECT_FLOAT_EQ(music().volume, 0.75f);
    EXPECT_FLOAT_EQ(fx().volume, 0.75f);
}

TEST_F(SoundsTest, EffectsVolumeReachesEveryOtherSourceAtEachLoad) {
    // Stored before the first load, so the manager finds them when it starts.
    qb::prefs().setFloat(keys::kMusicLevel, 0.4f);
    qb::prefs().setFloat(keys::kVolumeLevel, 0.f);
    engine.loadFirstScene("Start");
    engine.step(1);
    EXPECT_FLOAT_EQ(fx().volume, 0.f);
    EXPECT_TRUE(fx().mute) << "an effects volume of 0 also mutes";
    EXPECT_FLOAT_EQ(music().volume, 0.4f);
    EXPECT_FALSE(music().mute);

    qb::prefs().setFloat(keys::kVolumeLevel, 0.6f);
    // Reads the stored level again and applies it to the sources of the running scene, without a
    // load.
    SoundsManager::Instance->setSoundValue();
    EXPECT_FLOAT_EQ(fx().volume, 0.6f);
    // The mute set at volume 0 has to be lifted again, or the source would stay silent at 0.6.
    EXPECT_FALSE(fx().mute);
    EXPECT_FLOAT_EQ(music().volume, 0.4f) << "the music player is not an effect";

    load("Levels1-10");
    // This is a new source, built with 0.9 by the load, so the level was applied again for the new
    // scene.
    EXPECT_FLOAT_EQ(fx().volume, 0.6f);
}

// The win chimes wait in an inactive template; a panel's sound waits hidden; a source is made
// by code after the load. Each follows the effects volume and its mute once it is enabled.
TEST_F(SoundsTest, SourcesEnabledAfterTheLoadFollowTheEffectsVolume) {
    qb::prefs().setFloat(keys::kVolumeLevel, 0.f);
    engine.loadFirstScene("Start");
    qb::Scene& scene = engine.activeScene();
    qb::GameObject& panel = scene.createObject("Panel");
    // Inactive before the frame below, so the manager's start passes while this panel and its
    // sound are still hidden.
    panel.setActive(false);
    // The source's own object is active; it is only the parent that keeps it from being enabled.
    auto& chime = scene.createObject("Chime", &panel.transform()).addComponent<qb::AudioSource>();
    qb::GameObject& chimes = scene.createObject("ChimesTemplate");
    chimes.addComponent<qb::AudioSource>().playOnAwake = true;
    chimes.setActive(false);
    engine.step(1);

    panel.setActive(true);
    auto& copy = *engine.instantiate(chimes).getComponent<qb::AudioSource>();
    // The copy of an inactive template is inactive too, so it has to be switched on by itself.
    copy.gameObject().setActive(true);
    auto& late = scene.createObject("Late").addComponent<qb::AudioSource>();
    engine.step(1);
    // Three ways of being enabled late: through a parent, as an activated copy, and newly made in
    // an active scene.
    for (qb::AudioSource* source : {&chime, &copy, &late}) {
        EXPECT_FLOAT_EQ(source->volume, 0.f) << source->gameObject().name();
        EXPECT_TRUE(source->mute) << source->gameObject().name();
    }
    // The music player must be left out here as well, or an effects volume of 0 would silence the
    // music.
    EXPECT_FALSE(music().mute);
}

// Unlike the effects, music at volume 0 is not muted or stopped. It plays on unheard, so turning
// it up later does not start the tune again.
TEST_F(SoundsTest, ZeroMusicVolumeKeepsTheMusicPlayingUnmuted) {
    engine.loadFirstScene("Start");
    engine.step(1);
    qb::prefs().setFloat(keys::kMusicLevel, 0.f);
    SoundsManager::Instance->setMusicValue();
    engine.step(1);
    EXPECT_FLOAT_EQ(music().volume, 0.f);
    EXPECT_FALSE(music().mute);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundsTest, GameSoundOffPausesAndOnGoesOn) {
    engine.loadFirstScene("Start");
    engine.run(1.0);
    SoundsManager::Instance->GameSoundOff();
    EXPECT_FALSE(music().isPlaying());
    const double heldAt = music().time();
    engine.run(0.5);
    // Exactly equal: a paused player does not move at all during the half second.
    EXPECT_DOUBLE_EQ(music().time(), heldAt);
    SoundsManager::Instance->GameSoundOn();
    engine.step(2);
    EXPECT_TRUE(music().isPlaying());
    // Two frames after a restart the time would be far below the one second already played, so
    // this shows that it went on from where it was held.
    EXPECT_GT(music().time(), heldAt);
}

// The pause panel: the bridge on a panel with its two sliders, wired as the scene wires it.
class PauseBridgeTest : public SoundsTest {
  protected:
    PauseVolumeBridge& panel(qb::Scene& scene, bool withSliders = true) {
        qb::GameObject& object = scene.createObject("PausePanel");
        // Switched off before the bridge is added, so the bridge's enabling waits until a test
        // opens the panel, when the sliders are in place.
        object.setActive(false);
        auto& bridge = object.addComponent<PauseVolumeBridge>();
        if (!withSliders) return bridge;
        // slot points at the bridge's own field, so one loop both makes a slider and assigns it.
        for (auto [name, slot] :
             {std::pair{"Music", &bridge.musicSlider}, std::pair{"Sfx", &bridge.sfxSlider}}) {
            qb::GameObject& s = scene.createObject(name, &object.transform());
            s.addComponent<qb::RectTransform>();
            *slot = &s.addComponent<qb::Slider>();
        }
        // The listeners keep a copy of this Ref, which outlives the function's local names.
        const qb::Ref<PauseVolumeBridge> ref = &bridge;
        bridge.musicSlider->onValueChanged.addListener([ref](float v) { ref->UpdateMusic(v); });
        bridge.sfxSlider->onValueChanged.addListener([ref](float v) { ref->UpdateSFX(v); });
        return bridge;
    }
};

TEST_F(PauseBridgeTest, SlidersShowTheStoredVolumesWhenThePanelOpens) {
    engine.loadFirstScene("Levels1-10");
    PauseVolumeBridge& bridge = panel(engine.activeScene());
    // No frame is run before the checks, so the sliders must be filled in during this call.
    bridge.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(bridge.musicSlider->value(), 0.75f) << "nothing stored yet";
    EXPECT_FLOAT_EQ(bridge.sfxSlider->value(), 0.75f);
    // The listeners are already wired and would store any value they are told of, so the bridge
    // has to set the sliders without notifying them.
    EXPECT_FALSE(qb::prefs().hasKey(keys::kMusicLevel)) << "showing is not writing";

    bridge.gameObject().setActive(false);
    qb::prefs().setFloat(keys::kMusicLevel, 0.2f);
    qb::prefs().setFloat(keys::kVolumeLevel, 0.9f);
    // Each opening reads the store again, so changes made while the panel was closed are shown.
    bridge.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(bridge.musicSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(bridge.sfxSlider->value(), 0.9f);
}

TEST_F(PauseBridgeTest, MovingASliderWritesItsKeyAndAppliesAtOnce) {
    engine.loadFirstScene("Levels1-10");
    // Lets the sound manager start first, so that the slider has a live manager to act on.
    engine.step(1);
    PauseVolumeBridge& bridge = panel(engine.activeScene());
    bridge.gameObject().setActive(true);

    // setValue calls the listener, which goes to UpdateMusic; that stores the level and has the
    // manager apply it. No frame is needed in between.
    bridge.musicSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(qb::prefs().getFloat(keys::kMusicLevel), 0.3f);
    EXPECT_FLOAT_EQ(music().volume, 0.3f);
    bridge.sfxSlider->setValue(0.f);
    EXPECT_FLOAT_EQ(qb::prefs().getFloat(keys::kVolumeLevel), 0.f);
    EXPECT_FLOAT_EQ(fx().volume, 0.f);
    // The slider path follows the same rule as a load: effects at 0 are muted as well.
    EXPECT_TRUE(fx().mute);
}

// A bare scene with neither sliders nor a sound manager. Both updates must still store their
// value, where a manager started later can read it.
TEST(PauseBridgeAlone, WithoutASoundsManagerTheValuesWaitInTheStore) {
    qb::test::TestEngine engine;
    engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
    auto& bridge = engine.activeScene().createObject("Pause").addComponent<PauseVolumeBridge>();
    bridge.UpdateMusic(0.1f);
    bridge.UpdateSFX(0.2f);
    EXPECT_FLOAT_EQ(qb::prefs().getFloat(keys::kMusicLevel), 0.1f);
    EXPECT_FLOAT_EQ(qb::prefs().getFloat(keys::kVolumeLevel), 0.2f);
}

}  // namespace
}  // namespace quibbo
