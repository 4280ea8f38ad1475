// Audio sources on the silent backend: overlapping one-shots, pause and resume, clips that end
// or loop in real time, mute against volume 0, the listener.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/game_object.h"
#include "support/test_engine.h"

namespace qb {
namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() : engine(0.1f) {
        auto silent = std::make_unique<SilentBackend>();
        backend = silent.get();
        audio = &engine.addSystem(std::make_unique<AudioSystem>(std::move(silent)));
        source = &engine.createObject("Stars-FX").addComponent<AudioSource>();
    }
    static AudioClipPtr silence(const std::string& name, float seconds) {
        return std::make_shared<AudioClip>(name, std::vector<float>(std::lround(seconds * 1000)),
                                           1000);
    }
    std::vector<SilentBackend::VoiceInfo> voices() const { return backend->voices(); }

    test::TestEngine engine;
    SilentBackend* backend;
    AudioSystem* audio;
    AudioSource* source;
};

TEST_F(AudioSourceTest, OneShotsOverlapKeepTheirPitchAndEndOnTheirOwn) {
    const AudioClipPtr chime = silence("chime", 0.95f);
    source->pitch = 2.f;
    source->playOneShot(chime);
    engine.step();  // 0.1 s at pitch 2
    source->pitch = 1.f;
    source->playOneShot(chime);
    engine.step();
    source->playOneShot(chime, 0.5f);
    source->clip = silence("music", 3.f);
    source->play();  // beside the one-shots, not instead of them
    engine.step();

    auto v = voices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].position, 0.6, 1e-6);  // still at pitch 2
    EXPECT_FLOAT_EQ(v[0].settings.pitch, 2.f);
    EXPECT_NEAR(v[1].position, 0.2, 1e-6);
    EXPECT_NEAR(v[2].position, 0.1, 1e-6);
    EXPECT_FLOAT_EQ(v[2].settings.gain, 0.5f);
    EXPECT_EQ(v[3].clip, "music");
    EXPECT_TRUE(source->isPlaying());

    engine.step(8);  // the first two chimes have ended, the third is at 0.9
    v = voices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].clip, "chime");
    EXPECT_NEAR(v[0].position, 0.9, 1e-6);
    EXPECT_NEAR(source->time(), 0.9, 1e-6);

    source->stop();
    EXPECT_TRUE(voices().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndPlaybackRunsInRealTimeToTheEndOrRoundTheLoop) {
    source->clip = silence("tune", 1.f);
    source->play();
    engine.step(3);
    EXPECT_NEAR(source->time(), 0.3, 1e-6);

    source->pause();
    EXPECT_FALSE(source->isPlaying());
    engine.step(5);
    EXPECT_NEAR(source->time(), 0.3, 1e-6);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    engine.time().timeScale = 0.f;  // a stopped game does not stop the sound
    engine.step(2);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);

    audio->listener().pause = true;
    engine.step(3);  // held from the end of the first of these frames
    EXPECT_NEAR(source->time(), 0.6, 1e-6);
    EXPECT_TRUE(source->isPlaying());  // the source still plays; the listener holds it
    audio->listener().pause = false;
    engine.step(4);
    EXPECT_NEAR(source->time(), 0.9, 1e-6);

    engine.step(2);  // a one-shot clip ends by itself
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);

    source->loop = true;
    source->pitch = 1.5f;
    source->play();
    engine.step(8);  // 1.2 s of clip at pitch 1.5: round the loop
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2, 1e-5);
}

TEST_F(AudioSourceTest, MuteSilencesAndKeepsTheVolumeWhileVolumeZeroIsJustAVolume) {
    source->clip = silence("music", 10.f);
    source->loop = true;
    source->play();
    struct Case {
        float volume;
        bool mute;
        float listener;
        float heard;  // the gain that reaches the backend
    };
    const Case cases[] = {
        {0.8f, false, 1.f, 0.8f}, {0.8f, true, 1.f, 0.f},    {0.8f, false, 1.f, 0.8f},
        {0.f, false, 1.f, 0.f},   {0.8f, false, 0.5f, 0.4f}, {0.8f, true, 0.5f, 0.f},
        {1.5f, false, 1.f, 1.f},
    };
    double lastPosition = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.volume << (c.mute ? " muted" : "") << " listener " << c.listener);
        source->volume = c.volume;
        source->mute = c.mute;
        audio->listener().volume = c.listener;
        engine.step();
        const auto v = voices();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_FLOAT_EQ(v[0].settings.gain, c.heard);
        EXPECT_EQ(v[0].state, VoiceState::Playing);  // neither one stops or holds it
        EXPECT_GT(v[0].position, lastPosition);
        EXPECT_FLOAT_EQ(source->volume, c.volume);
        lastPosition = v[0].position;
    }
}

TEST_F(AudioSourceTest, CopiesPlayOnTheirOwnAndAnInactiveSourceStops) {
    source->clip = silence("steam", 1.f);
    source->play();
    engine.step(4);
    AudioSource* copy = engine.instantiate(source->gameObject()).getComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());  // a copy of a playing source is silent until told
    copy->stop();
    EXPECT_TRUE(source->isPlaying());

    source->playOnAwake = true;
    source->gameObject().setActive(false);
    EXPECT_TRUE(voices().empty());
    EXPECT_FALSE(source->isPlaying());

    source->gameObject().setActive(true);
    engine.step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1, 1e-6);
}

}  // namespace
}  // namespace qb
