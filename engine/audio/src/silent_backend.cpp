/*
 * Keeps voices as bookkeeping only: no sample is output, and a position moves only when advance is
 * called. VoiceSlots tracks which slots are used and by which id, while a parallel vector holds
 * clip, settings, state and position under the same slot number, so both must change together.
 * Calls with a stale id change nothing, and queries then answer Stopped or 0.
 */
#include "engine/audio/silent_backend.h"

#include <cmath>

#include "voice_slots.h"

namespace qb {

struct SilentBackend::Voices {
    struct Voice {
        AudioClipPtr clip;
        VoiceSettings settings;
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;
    };
    VoiceSlots slots{kVoices};
    std::vector<Voice> voices = std::vector<Voice>(kVoices);

    Voice* find(VoiceId id) {
        const int slot = slots.find(id);
        return slot < 0 ? nullptr : &voices[slot];
    }
    // Resetting the entry lets go of the clip at once instead of at the slot's next use.
    void end(int slot) {
        slots.release(slot);
        voices[slot] = Voice{};
    }
};

SilentBackend::SilentBackend() : voices_(std::make_unique<Voices>()) {}
SilentBackend::~SilentBackend() = default;

VoiceId SilentBackend::start(const AudioClipPtr& clip, const VoiceSettings& settings) {
    const auto claim = voices_->slots.claim(settings.loop, clip->name());
    if (!claim) return {};
    // Replacing the whole entry also ends a sound whose slot was taken over, so takenOver needs no
    // handling here.
    voices_->voices[claim->slot] = {clip, settings, VoiceState::Playing, 0.0};
    return claim->id;
}

void SilentBackend::configure(VoiceId voice, const VoiceSettings& settings) {
    if (auto* v = voices_->find(voice)) {
        v->settings = settings;
        // The slot has its own looping flag, which claim reads to choose what may be taken over,
        // so it must follow the settings.
        voices_->slots.setLooping(static_cast<int>(voice.slot), settings.loop);
    }
}

void SilentBackend::pause(VoiceId voice) {
    if (auto* v = voices_->find(voice)) v->state = VoiceState::Paused;
}

void SilentBackend::resume(VoiceId voice) {
    if (auto* v = voices_->find(voice)) v->state = VoiceState::Playing;
}

void SilentBackend::stop(VoiceId voice) {
    const int slot = voices_->slots.find(voice);
    if (slot >= 0) voices_->end(slot);
}

VoiceState SilentBackend::state(VoiceId voice) const {
    const auto* v = voices_->find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double SilentBackend::position(VoiceId voice) const {
    const auto* v = voices_->find(voice);
    return v ? v->position : 0.0;
}

void SilentBackend::advance(double realSeconds) {
    for (int slot = 0; slot < voices_->slots.count(); ++slot) {
        if (!voices_->slots.used(slot)) continue;
        auto& v = voices_->voices[slot];
        if (v.state != VoiceState::Playing) continue;
        v.position += realSeconds * static_cast<double>(v.settings.pitch);
        const double length = v.clip->length();
        if (v.position < length) continue;
        // A looping 2 s clip that reaches 2.5 continues at 0.5, keeping the overshoot. A clip of
        // length 0 ends even if looping, since fmod by 0 gives NaN.
        if (v.settings.loop && length > 0.0)
            v.position = std::fmod(v.position, length);
        else
            voices_->end(slot);
    }
}

std::vector<SilentBackend::VoiceInfo> SilentBackend::voices() const {
    std::vector<VoiceInfo> out;
    for (int slot = 0; slot < voices_->slots.count(); ++slot) {
        if (!voices_->slots.used(slot)) continue;
        const auto& v = voices_->voices[slot];
        out.push_back({v.clip->name(), v.settings, v.state, v.position});
    }
    return out;
}

}  // namespace qb
