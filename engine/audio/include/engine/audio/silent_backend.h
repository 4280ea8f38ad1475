#pragma once
// SilentBackend: plays nothing and keeps time exactly as a sound device would: a playing
// voice moves through its clip at real time × pitch, a non-looping one stops at the clip's
// end, a looping one wraps. Used by tests, headless runs and machines without a sound device.
// voices() shows what would be heard, for tests and tools.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace qb {

class SilentBackend : public AudioBackend {
  public:
    SilentBackend();
    ~SilentBackend() override;

    const char* name() const override { return "silent"; }
    VoiceId start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void configure(VoiceId voice, const VoiceSettings& settings) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    VoiceState state(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    void advance(double realSeconds) override;

    struct VoiceInfo {
        std::string clip;  // the clip's name
        VoiceSettings settings;
        VoiceState state;
        double position;  // seconds
    };
    // The voices playing or paused now, in voice order.
    std::vector<VoiceInfo> voices() const;

  private:
    struct Voices;
    std::unique_ptr<Voices> voices_;
};

}  // namespace qb
