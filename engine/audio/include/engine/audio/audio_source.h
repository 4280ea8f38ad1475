#pragma once
// AudioSource: a component that plays clips through the engine's AudioSystem. Sound plays in
// real time, on through pauses of game time (time scale 0).
//
// play() plays `clip`, following `volume`, `pitch`, `mute` and `loop` as they change (the
// AudioSystem applies field changes once per frame, after lateUpdate). playOneShot() plays a
// clip beside it, overlapping play() and earlier one-shots, once, at the pitch the source had
// when it started; it follows volume and mute. pause(), unPause() and stop() act on both kinds.
// A source that is disabled, or whose object goes inactive or away, stops.
//
// mute silences the source and leaves `volume` as it is; volume 0 is simply a volume.

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace qb {

class AudioSystem;

class AudioSource : public Behaviour<AudioSource> {
  public:
    AudioClipPtr clip;
    float volume = 1.f;  // 0..1; values outside are clamped when played
    float pitch = 1.f;   // playback rate: 2 an octave up and twice as fast; below 0 counts as 0
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;  // play `clip` whenever the source becomes enabled

    // Plays `clip` from its start, restarting it if it plays; one-shots go on.
    void play();
    // Plays a clip once, overlapping whatever this source plays; volume × volumeScale.
    void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
    void pause();    // everything this source plays holds its place
    void unPause();  // what pause() held goes on from there
    void stop();     // everything this source plays ends

    // Something of this source is playing (paused sounds are not playing).
    bool isPlaying() const;
    // Seconds into the clip of play(); 0 when it is not playing or paused.
    double time() const;

    // The AudioSystem's per-frame step: sends the fields to the backend, forgets what ended.
    void sync();

    void onEnable() override;
    void onDisable() override;

  private:
    struct Voice {
        VoiceId id;
        bool oneShot = false;
        float volumeScale = 1.f;
        float pitch = 1.f;    // one-shots keep the pitch they started with
        bool paused = false;  // by pause(); the listener's pause is apart
    };
    // Run-time state: a copy (template copy) plays nothing until told.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        std::vector<Voice> voices;  // the play() voice, if any, first
        AudioSystem* system = nullptr;
    };

    VoiceSettings settingsFor(const Voice& voice) const;
    bool readyToPlay(const AudioClipPtr& what) const;
    const Voice* mainVoice() const;

    Run run_;
};

}  // namespace qb
