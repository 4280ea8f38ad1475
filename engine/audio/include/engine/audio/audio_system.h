#pragma once
// AudioSystem: owns the audio backend and drives it for every enabled AudioSource. At the
// start of each frame the backend advances by the real time that passed; after lateUpdate the
// sources' fields (volume, pitch, mute, loop) and the listener reach it. While the app is in
// the background, as while the listener is paused, nothing is heard and nothing moves on.
//
// The platform (or a test) adds it to the engine with the backend it chose:
//     engine.addSystem(std::make_unique<qb::AudioSystem>(qb::openAudioBackend(output)));
// Without it audio sources play nothing, and the first one to be enabled says so in the log.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine_system.h"

namespace qb {

class AudioSource;
class Engine;

// What every source is heard through.
struct AudioListener {
    float volume = 1.f;  // 0..1, on top of each source's volume
    bool pause = false;  // holds every source where it is; they go on when it clears
};

class AudioSystem : public EngineSystem {
  public:
    // A null backend means the silent one.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    AudioListener& listener() { return listener_; }
    const AudioListener& listener() const { return listener_; }
    // The listener is paused or the app is in the background.
    bool outputHeld() const { return listener_.pause || inBackground_; }

    void beforeFrame(Engine& engine) override;
    void afterLateUpdate(Engine& engine) override;
    void applicationPause(Engine& engine, bool paused) override;

    // Sources join in onEnable and leave in onDisable.
    void add(AudioSource& source);
    void remove(AudioSource& source);
    // Calls `listener` with each source as it joins, before it plays anything (playOnAwake
    // included), so settings that every source must follow reach sources enabled later.
    // Returns an id for removal.
    int addJoinListener(std::function<void(AudioSource&)> listener);
    void removeJoinListener(int id);

    // The engine's system, or null (logged once per run) when it has none.
    static AudioSystem* of(Engine& engine);

  private:
    void syncSources();

    std::unique_ptr<AudioBackend> backend_;
    AudioListener listener_;
    bool inBackground_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<std::pair<int, std::function<void(AudioSource&)>>> joinListeners_;
    int nextJoinListener_ = 1;
};

}  // namespace qb
