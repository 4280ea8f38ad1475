#include "engine/audio/open_audio_backend.h"

#include "engine/audio/openal_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace qb {

std::unique_ptr<AudioBackend> openAudioBackend(AudioOutput output) {
    if (output == AudioOutput::SoundDevice) {
        if (auto device = OpenAlBackend::openDevice()) return device;
        log::warning("Audio: no sound device could be opened; the game runs silent");
    }
    return std::make_unique<SilentBackend>();
}

}  // namespace qb
