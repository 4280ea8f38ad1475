// The OpenAL Soft backend heard through a loopback device (no sound card, no mixer thread):
// pitch, volume, mute, pause, overlapping one-shots and the end of a clip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "signal_measure.h"
#include "support/test_engine.h"

namespace qb {
namespace {

constexpr int kRate = 44100;

class OpenAlLoopbackTest : public ::testing::Test {
  protected:
    OpenAlLoopbackTest() {
        auto device = OpenAlBackend::openLoopback(kRate);
        if (!device) return;
        al = device.get();
        engine.addSystem(std::make_unique<AudioSystem>(std::move(device)));
        source = &engine.createObject("Tone").addComponent<AudioSource>();
    }
    void SetUp() override { ASSERT_NE(al, nullptr) << "no OpenAL loopback device"; }

    // The left channel of the next `seconds` of output, after `settle` seconds in which the
    // mixer may still be fading from what came before (it smooths changes against clicks).
    std::vector<float> listen(double seconds, double settle = 0.05) {
        al->render(static_cast<int>(std::lround(settle * kRate)));
        const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
        return test::channelOf(al->render(static_cast<int>(frames)), 2, 0, 0, frames);
    }
    static AudioClipPtr tone(float seconds) {
        synth::Tone t;
        t.frequency = 440.f;
        t.duration = seconds;
        t.volume = 0.4f;
        t.envelope = {0.001f, 0.f, 1.f, 0.001f};
        return synth::makeClip("a440", synth::render(t));
    }

    test::TestEngine engine;
    OpenAlBackend* al = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(OpenAlLoopbackTest, ToneComesOutAtPitchTimesItsFrequency) {
    source->clip = tone(2.f);
    for (const float pitch : {1.f, 1.3f, 0.75f}) {
        SCOPED_TRACE(pitch);
        source->pitch = pitch;
        source->play();
        engine.step();
        const double heard = test::frequencyOf(listen(0.5), kRate);
        EXPECT_NEAR(heard, 440.0 * pitch, 440.0 * pitch * 0.005);
        source->stop();
    }
}

TEST_F(OpenAlLoopbackTest, VolumeMutePauseAndOverlapAreHeardAndTheClipEnds) {
    source->clip = tone(1.f);
    source->play();
    engine.step();
    const double full = test::rmsOf(listen(0.1));
    ASSERT_GT(full, 0.05);

    source->volume = 0.5f;
    engine.step();
    EXPECT_NEAR(test::rmsOf(listen(0.1)) / full, 0.5, 0.02);

    source->mute = true;
    engine.step();
    EXPECT_LT(test::rmsOf(listen(0.1)), full * 0.01);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.5f);

    source->mute = false;
    source->pause();
    engine.step();
    const double pausedAt = source->time();
    EXPECT_NEAR(pausedAt, 0.45, 0.005);  // three times 0.15 s heard
    EXPECT_LT(test::rmsOf(listen(0.1)), full * 0.01);
    EXPECT_DOUBLE_EQ(source->time(), pausedAt);

    source->unPause();
    engine.step();
    EXPECT_NEAR(test::rmsOf(listen(0.1)) / full, 0.5, 0.02);
    listen(0.5);  // past the clip's end
    engine.step();
    EXPECT_FALSE(source->isPlaying());

    source->volume = 1.f;
    source->playOneShot(source->clip);
    engine.step();
    const double one = test::rmsOf(listen(0.1));
    source->stop();
    source->playOneShot(source->clip);
    source->playOneShot(source->clip);
    engine.step();
    EXPECT_NEAR(test::rmsOf(listen(0.1)) / one, 2.0, 0.05);
}

}  // namespace
}  // namespace qb
