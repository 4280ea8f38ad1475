#pragma once
// Choosing the backend at start-up (the platform does this once).

#include <memory>

#include "engine/audio/audio_backend.h"

namespace qb {

enum class AudioOutput {
    SoundDevice,  // the default sound device through OpenAL Soft
    Silent        // headless runs and tests
};

// SoundDevice falls back to silence when no device opens, and says so in one log line; the
// game then runs on, silent. Either way the device is opened again when it goes away, when the
// system's default changes or when one comes (reopening_backend.h).
std::unique_ptr<AudioBackend> openAudioBackend(AudioOutput output);
// The same fallback for a sound device opened ahead (null when none opened).
std::unique_ptr<AudioBackend> soundDeviceOrSilent(std::unique_ptr<AudioBackend> device);

}  // namespace qb
