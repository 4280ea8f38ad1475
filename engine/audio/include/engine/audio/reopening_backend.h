#pragma once
// ReopeningBackend: the sound device, opened again when it goes away (headphones unplugged, a
// USB card removed, the sound server restarted) or when the system's default device changes
// (headphones plugged in). Every kCheckSeconds of real time it asks the device whether it
// still plays where the player listens (AudioBackend::deviceChanged); if not, it opens the
// default device afresh through `open` and carries the looping voices (the music) over,
// from the start of their clip; a short effect that was playing is let go. Until a device
// opens again, the game plays on silent, and it tries again at the next check. One log line
// per change.
//
// Its voice ids stay the same across a reopen, so the audio system never notices.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace qb {

class ReopeningBackend : public AudioBackend {
  public:
    static constexpr double kCheckSeconds = 2.0;
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;

    // `device` is the one opened at start-up (may be null: none yet).
    ReopeningBackend(std::unique_ptr<AudioBackend> device, Opener open);
    ~ReopeningBackend() override;

    const char* name() const override;
    VoiceId start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void configure(VoiceId voice, const VoiceSettings& settings) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    VoiceState state(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    void advance(double realSeconds) override;

  private:
    struct Voice {
        VoiceId outer;
        VoiceId inner;
        AudioClipPtr clip;
        VoiceSettings settings;
        bool paused = false;
    };
    Voice* find(VoiceId outer);
    const Voice* find(VoiceId outer) const;
    void reopen();

    std::unique_ptr<AudioBackend> device_;  // silent while none could be opened
    bool onDevice_ = false;                 // device_ is a real device, not the silent stand-in
    Opener open_;
    std::vector<Voice> voices_;
    std::uint32_t nextGeneration_ = 1;
    double sinceCheck_ = 0.0;
};

}  // namespace qb
