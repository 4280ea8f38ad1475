/*
 * Turns the start-up choice into a backend: the silent one, or a ReopeningBackend around whatever
 * device opened, even none. That wrapper keeps OpenAlBackend::openDevice() as its opener, so a
 * start without sound can still find a device later.
 */
#include "engine/audio/open_audio_backend.h"

#include "engine/audio/openal_backend.h"
#include "engine/audio/reopening_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace qb {

std::unique_ptr<AudioBackend> openAudioBackend(AudioOutput output) {
    if (output == AudioOutput::SoundDevice) return soundDeviceOrSilent(OpenAlBackend::openDevice());
    return std::make_unique<SilentBackend>();
}

std::unique_ptr<AudioBackend> soundDeviceOrSilent(std::unique_ptr<AudioBackend> device) {
    if (!device) log::warning("Audio: no sound device could be opened; the game runs silent");
    return std::make_unique<ReopeningBackend>(std::move(device),
                                              [] { return OpenAlBackend::openDevice(); });
}

}  // namespace qb
