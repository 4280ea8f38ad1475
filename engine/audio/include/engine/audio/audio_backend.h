#pragma once
// AudioBackend: what actually plays sound. It has a fixed number of voices; a voice plays one
// clip with a gain, a pitch and a loop flag. The AudioSystem drives it from the main thread:
// it starts, changes, pauses, resumes and stops voices for the audio sources, lets it advance
// once per frame, and asks it for each voice's state and position.
//
// Voices end by themselves: a non-looping clip stops at its end, and from then on (and for a
// voice that was stopped or taken over) the backend reports Stopped for its id. When all
// voices are busy, a new one takes over the oldest voice that does not loop; when all of them
// loop, nothing starts and the log says so.
//
// Two implementations: SilentBackend (tests, headless runs, machines without sound) and
// OpenAlBackend (OpenAL Soft). openAudioBackend() chooses.

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace qb {

// Names one voice's use by one sound; stale once that sound is over.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a voice
    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

struct VoiceSettings {
    float gain = 1.f;   // 0 silent ... 1 as recorded
    float pitch = 1.f;  // playback rate: 2 is twice as fast and an octave up; 0 holds
    bool loop = false;
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
  public:
    static constexpr int kVoices = 32;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Plays the clip from its start; an invalid id when no voice can be had.
    virtual VoiceId start(const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
    virtual void configure(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void pause(VoiceId voice) = 0;   // keeps its position
    virtual void resume(VoiceId voice) = 0;  // a paused voice only
    virtual void stop(VoiceId voice) = 0;
    virtual VoiceState state(VoiceId voice) const = 0;
    virtual double position(VoiceId voice) const = 0;  // seconds into the clip; 0 when stopped

    // Once per frame with the real seconds since the last frame.
    virtual void advance(double realSeconds) = 0;

    // True once the device no longer plays where the player listens: it went away, or the
    // system's default device is another one now (ReopeningBackend asks, now and then; it may
    // take a few milliseconds). A backend without a device never changes.
    virtual bool deviceChanged() const { return false; }
};

}  // namespace qb
