#pragma once
// OpenAlBackend: plays voices through OpenAL Soft, one AL source per voice, sounds without
// position (straight to the speakers, no distance fading). Clips are uploaded once, the first
// time they play, and let go once no one holds them.
//
// openDevice() opens the default sound device. openLoopback() opens a device with no output
// that mixes only when asked, through render(): tests use it to hear what was played, without
// a sound card, a backend thread or real time passing.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace qb {

class OpenAlBackend : public AudioBackend {
  public:
    // Null when no device or context can be had (machines without a sound card); the caller
    // decides what to say.
    static std::unique_ptr<OpenAlBackend> openDevice();
    // Null, with a line in the log, when the loopback extension or the format is missing.
    static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate);

    ~OpenAlBackend() override;

    const char* name() const override { return "OpenAL Soft"; }
    VoiceId start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void configure(VoiceId voice, const VoiceSettings& settings) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    VoiceState state(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    void advance(double realSeconds) override;
    // Disconnected (ALC_EXT_disconnect), or the system's default device is another one than
    // when this one opened; never for a loopback device.
    bool deviceChanged() const override;

    // Loopback devices only: mixes the next `frames` frames of output, interleaved stereo
    // floats at the device's rate (empty for a real device).
    std::vector<float> render(int frames);

  private:
    struct Device;
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    std::unique_ptr<Device> device_;
};

}  // namespace qb
