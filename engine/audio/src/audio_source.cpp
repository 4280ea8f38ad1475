// AudioSource: starting, holding and ending its voices, and keeping them in step with the fields.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

// ---- playing

bool AudioSource::readyToPlay(const AudioClipPtr& what) const {
    if (!isActiveAndEnabled()) {
        log::warning("AudioSource on '" + gameObject().name() + "' is not enabled: cannot play");
        return false;
    }
    // Without an AudioSystem (said once in the log) nothing plays.
    return run_.system && what && what->frames() > 0;
}

// Only the front entry can be the play() voice, because play() inserts at the front and one-shots
// are appended.
void AudioSource::play() {
    if (!readyToPlay(clip)) return;
    AudioBackend& backend = run_.system->backend();
    if (!run_.voices.empty() && !run_.voices.front().oneShot) {
        backend.stop(run_.voices.front().id);
        run_.voices.erase(run_.voices.begin());
    }
    Voice voice;
    voice.id = backend.start(clip, settingsFor(voice));
    if (!voice.id) return;
    // Without this the new voice would sound until the next sync(). Its `paused` flag stays false,
    // so sync() resumes it once the hold ends.
    if (run_.system->outputHeld()) backend.pause(voice.id);
    run_.voices.insert(run_.voices.begin(), voice);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!readyToPlay(oneShot)) return;
    Voice voice;
    voice.oneShot = true;
    voice.volumeScale = volumeScale;
    // Must be set before settingsFor() runs, which reads a one-shot's pitch from the voice and not
    // from the field.
    voice.pitch = pitch;
    voice.id = run_.system->backend().start(oneShot, settingsFor(voice));
    if (!voice.id) return;
    if (run_.system->outputHeld()) run_.system->backend().pause(voice.id);
    run_.voices.push_back(voice);
}

void AudioSource::pause() {
    for (Voice& v : run_.voices) {
        // Records that the source itself asked for the pause; without the flag the next sync()
        // would resume the voice.
        v.paused = true;
        run_.system->backend().pause(v.id);
    }
}

void AudioSource::unPause() {
    for (Voice& v : run_.voices) {
        v.paused = false;
        // While output is held only the flag changes, and the first sync() after the hold does the
        // resuming.
        if (!run_.system->outputHeld()) run_.system->backend().resume(v.id);
    }
}

void AudioSource::stop() {
    for (const Voice& v : run_.voices) run_.system->backend().stop(v.id);
    run_.voices.clear();
}

// ---- state

const AudioSource::Voice* AudioSource::mainVoice() const {
    return !run_.voices.empty() && !run_.voices.front().oneShot ? &run_.voices.front() : nullptr;
}

bool AudioSource::isPlaying() const {
    // A voice held only by the listener's pause still counts as playing.
    return std::any_of(run_.voices.begin(), run_.voices.end(), [&](const Voice& v) {
        // The backend is asked because a voice may have ended since the last sync() and still be
        // listed.
        return !v.paused && run_.system->backend().state(v.id) != VoiceState::Stopped;
    });
}

double AudioSource::time() const {
    const Voice* v = mainVoice();
    return v ? run_.system->backend().position(v->id) : 0.0;
}

// ---- keeping the backend in step

VoiceSettings AudioSource::settingsFor(const Voice& voice) const {
    VoiceSettings s;
    const float listenerVolume = run_.system ? run_.system->listener().volume : 1.f;
    // Volume 0.5, scale 1.5 and listener 0.8 give 0.5 × 1.5 × 0.8 = 0.6. The scale has no upper
    // limit, so the gain can pass 1.
    s.gain = mute ? 0.f
                  : std::clamp(volume, 0.f, 1.f) * std::max(voice.volumeScale, 0.f) *
                        std::clamp(listenerVolume, 0.f, 1.f);
    s.pitch = std::max(voice.oneShot ? voice.pitch : pitch, 0.f);
    s.loop = !voice.oneShot && loop;
    return s;
}

void AudioSource::sync() {
    AudioBackend& backend = run_.system->backend();
    // Drops voices that ran out or were taken over, so that the loop below handles live ones only.
    std::erase_if(run_.voices,
                  [&](const Voice& v) { return backend.state(v.id) == VoiceState::Stopped; });
    const bool held = run_.system->outputHeld();
    for (const Voice& v : run_.voices) {
        backend.configure(v.id, settingsFor(v));
        // Sent every frame without tracking changes: the OpenAL backend pauses only a playing
        // voice and resumes only a paused one, so repeats do nothing.
        if (held || v.paused)
            backend.pause(v.id);
        else
            backend.resume(v.id);
    }
}

// ---- lifecycle

void AudioSource::onEnable() {
    run_.system = AudioSystem::of(engine());
    if (!run_.system) return;
    // add() runs the join listeners, so it has to come before play().
    run_.system->add(*this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    if (!run_.system) return;
    // Needs `system` still set. It also empties the voice list, which keeps pause(), isPlaying()
    // and the like from reaching the null pointer left below.
    stop();
    run_.system->remove(*this);
    run_.system = nullptr;
}

}  // namespace qb
