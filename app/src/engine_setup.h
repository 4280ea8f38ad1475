#pragma once
// Puts together the engine the game runs on: every module's system, in frame order. The app,
// the tests of real scenes and the benchmarks all use these, so they run the same frame.

#include <filesystem>
#include <memory>

#include "engine/audio/open_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace qb::app {

// Every system but input, which must come first and which the caller adds (the app here, a
// test engine in its constructor).
void installGameSystems(Engine& engine, std::unique_ptr<Prefs> store, AudioOutput sound);
void installGameSystems(Engine& engine, std::unique_ptr<Prefs> store,
                        std::unique_ptr<AudioBackend> sound);

// The notification schedule's file in the data folder.
inline constexpr const char* kNotificationsFile = "notifications.json";

// The services that keep their records in `dataDir` (analytics events, notifications), in place of
// the in-memory ones installGameSystems starts with.
void installLocalServices(Engine& engine, const std::filesystem::path& dataDir);

// A whole run's engine: input, then the game's systems with the store in `dataDir`; sound on
// the device when one opens (else silent, said once in the log).
void installSystems(Engine& engine, const std::filesystem::path& dataDir, bool withSound);
// The same with the store, opened by the caller, and the sound backend it chose.
void installSystems(Engine& engine, const std::filesystem::path& dataDir,
                    std::unique_ptr<Prefs> store, std::unique_ptr<AudioBackend> sound);

}  // namespace qb::app
