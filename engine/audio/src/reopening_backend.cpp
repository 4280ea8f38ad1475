/*
 * Forwards sound calls to a current backend that can be swapped while voices play. Callers hold
 * outer ids, which voices_ maps to the current device's inner ids, so an id can outlive the device
 * behind it. Calls to advance drive the checks, and reopen carries looping voices over to the new
 * device.
 */
#include "engine/audio/reopening_backend.h"

#include <algorithm>

#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace qb {

ReopeningBackend::ReopeningBackend(std::unique_ptr<AudioBackend> device, Opener open)
    : device_(std::move(device)), onDevice_(device_ != nullptr), open_(std::move(open)) {
    // onDevice_ was set before this silent backend fills in, so it still tells whether a real
    // device is behind device_.
    if (!device_) device_ = std::make_unique<SilentBackend>();
}

ReopeningBackend::~ReopeningBackend() = default;

const char* ReopeningBackend::name() const {
    return device_->name();
}

// The pointer goes into voices_, so it holds only until a voice is added or erased.
ReopeningBackend::Voice* ReopeningBackend::find(VoiceId outer) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.outer == outer; });
    return it == voices_.end() ? nullptr : &*it;
}

const ReopeningBackend::Voice* ReopeningBackend::find(VoiceId outer) const {
    return const_cast<ReopeningBackend*>(this)->find(outer);
}

VoiceId ReopeningBackend::start(const AudioClipPtr& clip, const VoiceSettings& settings) {
    const VoiceId inner = device_->start(clip, settings);
    if (!inner) return {};
    // Voices that ended are forgotten here, so the list stays as long as what plays.
    std::erase_if(voices_,
                  [&](const Voice& v) { return device_->state(v.inner) == VoiceState::Stopped; });
    // Numbered here rather than by the device, since a new device could hand out the same inner
    // ids again.
    const VoiceId outer{0, nextGeneration_++};
    voices_.push_back({outer, inner, clip, settings});
    return outer;
}

void ReopeningBackend::configure(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = find(voice)) {
        v->settings = settings;
        device_->configure(v->inner, settings);
    }
}

void ReopeningBackend::pause(VoiceId voice) {
    if (Voice* v = find(voice)) {
        v->paused = true;
        device_->pause(v->inner);
    }
}

void ReopeningBackend::resume(VoiceId voice) {
    if (Voice* v = find(voice)) {
        v->paused = false;
        device_->resume(v->inner);
    }
}

void ReopeningBackend::stop(VoiceId voice) {
    if (Voice* v = find(voice)) device_->stop(v->inner);
    std::erase_if(voices_, [&](const Voice& v) { return v.outer == voice; });
}

VoiceState ReopeningBackend::state(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? device_->state(v->inner) : VoiceState::Stopped;
}

double ReopeningBackend::position(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? device_->position(v->inner) : 0.0;
}

void ReopeningBackend::advance(double realSeconds) {
    device_->advance(realSeconds);
    sinceCheck_ += realSeconds;
    if (sinceCheck_ < kCheckSeconds) return;
    sinceCheck_ = 0.0;
    // While silent, each check tries to open a device without asking deviceChanged.
    if (!onDevice_ || device_->deviceChanged()) reopen();
}

void ReopeningBackend::reopen() {
    std::unique_ptr<AudioBackend> fresh = open_ ? open_() : nullptr;
    const bool opened = fresh != nullptr;
    if (!opened && !onDevice_) return;  // still none: silent, as before
    if (opened && onDevice_)
        log::info("Audio: the sound device changed; the default one is open again");
    else if (opened)
        log::info("Audio: a sound device is there again; the game plays sound");
    else
        log::warning("Audio: the sound device went away; the game runs silent until one is back");
    // Must run before device_ is replaced, as the inner ids belong to the old device. Sounds that
    // do not loop are dropped, and their ids read as Stopped from then on.
    std::vector<Voice> kept;
    for (Voice& v : voices_)
        if (v.settings.loop && device_->state(v.inner) != VoiceState::Stopped) kept.push_back(v);
    device_ = opened ? std::move(fresh) : std::make_unique<SilentBackend>();
    onDevice_ = opened;
    voices_.clear();
    for (Voice& v : kept) {
        // Starts again with the last configured settings under the same outer id. A voice the new
        // device refuses is left out of voices_, so it too reads as Stopped.
        v.inner = device_->start(v.clip, v.settings);
        if (!v.inner) continue;
        // The pause is not part of what start is given, so it is applied again.
        if (v.paused) device_->pause(v.inner);
        voices_.push_back(v);
    }
}

}  // namespace qb
