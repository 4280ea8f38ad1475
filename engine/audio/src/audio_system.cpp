/*
 * Drives the backend and the joined sources through each frame: beforeFrame() moves the backend's
 * time on, and afterLateUpdate() has each source send its settings. A change of background state
 * runs the same sync at once. Sources are kept as raw pointers, so each must leave through
 * remove() before it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {}

// Sources have all left by now (objects go before systems), so no voice outlives the backend.
AudioSystem::~AudioSystem() = default;

void AudioSystem::beforeFrame(Engine& engine) {
    backend_->advance(engine.time().unscaledDeltaTime);
}

void AudioSystem::afterLateUpdate(Engine&) {
    syncSources();
}

void AudioSystem::applicationPause(Engine&, bool paused) {
    inBackground_ = paused;
    syncSources();  // at once: no frame may come while the app is away
}

void AudioSystem::syncSources() {
    for (AudioSource* source : sources_) source->sync();
}

void AudioSystem::add(AudioSource& source) {
    sources_.push_back(&source);
    // A listener must not add or remove join listeners, since this loop walks that same vector.
    for (const auto& [id, listener] : joinListeners_) listener(source);
}

void AudioSystem::remove(AudioSource& source) {
    std::erase(sources_, &source);
}

int AudioSystem::addJoinListener(std::function<void(AudioSource&)> listener) {
    joinListeners_.emplace_back(nextJoinListener_, std::move(listener));
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    return nextJoinListener_++;
}

void AudioSystem::removeJoinListener(int id) {
    std::erase_if(joinListeners_, [id](const auto& entry) { return entry.first == id; });
}

AudioSystem* AudioSystem::of(Engine& engine) {
    auto* system = engine.findSystem<AudioSystem>();
    // Shared by all engines in the process, so a second engine without the system logs nothing.
    static bool reported = false;
    if (!system && !reported) {
        reported = true;
        log::error("No AudioSystem in the engine: audio sources play nothing");
    }
    return system;
}

}  // namespace qb
