// The sound device opened again when it goes away or the default changes: the music carries
// over, the voice ids stay, and a machine without a device plays on silent until one comes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/openal_backend.h"
#include "engine/audio/reopening_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace qb {
namespace {

// A device that says when it has gone: silent underneath, so voices keep real time.
struct FakeDevice : SilentBackend {
    bool gone = false;
    bool deviceChanged() const override { return gone; }
};

AudioClipPtr clip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, std::vector<float>(std::lround(seconds * 1000)), 1000);
}

struct Devices {
    std::vector<FakeDevice*> opened;
    bool available = true;
    ReopeningBackend::Opener opener() {
        return [this]() -> std::unique_ptr<AudioBackend> {
            if (!available) return nullptr;
            auto device = std::make_unique<FakeDevice>();
            opened.push_back(device.get());
            return device;
        };
    }
    std::unique_ptr<FakeDevice> first() {
        auto device = std::make_unique<FakeDevice>();
        opened.push_back(device.get());
        return device;
    }
};

TEST(ReopeningBackend, AChangedDeviceIsOpenedAgainAndTheMusicCarriesOver) {
    Devices devices;
    ReopeningBackend backend(devices.first(), devices.opener());
    const VoiceId music = backend.start(clip("music", 30.f), {0.5f, 1.f, true});
    const VoiceId effect = backend.start(clip("tap", 10.f), {});
    backend.advance(ReopeningBackend::kCheckSeconds);
    ASSERT_EQ(devices.opened.size(), 1u) << "a healthy device stays";

    LogCapture log;
    devices.opened.back()->gone = true;
    backend.advance(ReopeningBackend::kCheckSeconds);
    ASSERT_EQ(devices.opened.size(), 2u);
    EXPECT_EQ(log.count("Audio: the sound device changed; the default one is open again"), 1);
    EXPECT_EQ(backend.state(music), VoiceState::Playing) << "the same id plays on";
    EXPECT_EQ(backend.state(effect), VoiceState::Stopped) << "a short effect is let go";
    const auto voices = devices.opened.back()->voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "music");
    EXPECT_FLOAT_EQ(voices[0].settings.gain, 0.5f);
    backend.configure(music, {0.2f, 1.f, true});
    EXPECT_FLOAT_EQ(devices.opened.back()->voices()[0].settings.gain, 0.2f);
}

TEST(ReopeningBackend, WithoutADeviceItPlaysOnSilentAndTakesOneWhenItComes) {
    Devices devices;
    devices.available = false;
    ReopeningBackend backend(nullptr, devices.opener());
    const VoiceId music = backend.start(clip("music", 30.f), {1.f, 1.f, true});
    EXPECT_EQ(backend.state(music), VoiceState::Playing);
    LogCapture log;
    backend.advance(ReopeningBackend::kCheckSeconds);
    EXPECT_TRUE(log.lines().empty()) << "still none: nothing to say";

    devices.available = true;
    backend.advance(ReopeningBackend::kCheckSeconds);
    ASSERT_EQ(devices.opened.size(), 1u);
    EXPECT_EQ(log.count("Audio: a sound device is there again; the game plays sound"), 1);
    EXPECT_EQ(devices.opened[0]->voices().size(), 1u);

    // Unplugged with nothing else there: silent, said once, and back when it is.
    devices.available = false;
    devices.opened[0]->gone = true;
    backend.advance(ReopeningBackend::kCheckSeconds);
    backend.advance(ReopeningBackend::kCheckSeconds);
    EXPECT_EQ(
        log.count("Audio: the sound device went away; the game runs silent until one is back"), 1);
    EXPECT_EQ(backend.state(music), VoiceState::Playing);
}

// A loopback device plays nowhere: it never counts as changed.
TEST(ReopeningBackend, OpenAlLoopbackNeverChanges) {
    auto loopback = OpenAlBackend::openLoopback(48000);
    if (!loopback) GTEST_SKIP() << "no OpenAL loopback here";
    EXPECT_FALSE(loopback->deviceChanged());
}

}  // namespace
}  // namespace qb
