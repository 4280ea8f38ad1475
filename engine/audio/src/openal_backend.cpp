// OpenAlBackend: opening devices, uploading clips, and the voices as AL sources.
#include "engine/audio/openal_backend.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "openal_library.h"
#include "voice_slots.h"

namespace qb {

namespace {
// Set when the first device opens (openal_library.h); every call below comes after that.
const OpenAlLibrary* al = nullptr;

// openAlLibrary() attempts the load once per process, so after a failure a later call here gets
// the same error back, logs it and returns false.
bool loadOpenAl() {
    std::string error;
    if (!al) al = openAlLibrary(error);
    if (!al) log::error("OpenAL: " + error);
    return al != nullptr;
}

// The device the system plays on now; empty when OpenAL cannot tell.
std::string defaultDeviceName() {
    // Without the extension the name is empty at opening and at each later check, so
    // deviceChanged() sees no difference and relies on the disconnect query alone.
    if (!al->alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT")) return {};
    const ALCchar* name = al->alcGetString(nullptr, ALC_DEFAULT_ALL_DEVICES_SPECIFIER);
    return name ? name : "";
}
}  // namespace

// ---- the device and what lives on it

struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // loopback devices only
    std::string defaultAtOpen;                       // the system's default device then
    // A slot number from here indexes both `sources` and `playing`, so the three stay the same
    // size, kVoices.
    VoiceSlots slots{kVoices};
    std::vector<ALuint> sources;
    // A strong reference for as long as the voice has its slot: it keeps the clip's upload from
    // expiring while the source uses the buffer, and position() reads the sample rate from it.
    std::vector<AudioClipPtr> playing = std::vector<AudioClipPtr>(kVoices);  // per voice
    struct Upload {
        // Weak, so that having been uploaded does not keep a clip's samples in memory.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    std::unordered_map<const AudioClip*, Upload> uploads;

    // Only one context is current per process; several backends (tests) may be open at once.
    void use() const {
        // AL calls act on the current context, so methods that touch sources or buffers call this
        // first.
        if (al->alcGetCurrentContext() != context) al->alcMakeContextCurrent(context);
    }

    // Also cleans up after a prepare() that failed halfway, hence the checks. Sources go before
    // buffers because AL refuses to delete a buffer still attached to a source; the context must
    // not be current when destroyed, and the device closes last.
    ~Device() {
        if (context) {
            use();
            if (!sources.empty()) {
                for (ALuint s : sources) al->alSourceStop(s);
                al->alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            }
            for (auto& [key, upload] : uploads) al->alDeleteBuffers(1, &upload.buffer);
            al->alcMakeContextCurrent(nullptr);
            al->alcDestroyContext(context);
        }
        if (device) al->alcCloseDevice(device);
    }

    // Makes the context and the voices' sources; false when the device refuses.
    bool prepare(const ALCint* attributes) {
        context = al->alcCreateContext(device, attributes);
        if (!context || !al->alcMakeContextCurrent(context)) return false;
        // Clears any older error, so that the check below speaks for alGenSources alone.
        al->alGetError();
        sources.resize(kVoices);
        al->alGenSources(kVoices, sources.data());
        if (al->alGetError() != AL_NO_ERROR) {
            // No sources were made, so the destructor must find none to stop or delete.
            sources.clear();
            return false;
        }
        for (ALuint s : sources) {
            // Flat sounds: at the listener, with no distance fading.
            al->alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            al->alSource3f(s, AL_POSITION, 0.f, 0.f, 0.f);
            al->alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
        }
        return true;
    }

    // The clip's AL buffer, uploaded on first use; 0 (logged) when OpenAL refuses it.
    ALuint bufferFor(const AudioClipPtr& clip) {
        auto it = uploads.find(clip.get());
        // The address alone is not proof of the same clip. If the uploaded clip is gone, lock()
        // gives null, which differs from `clip`, and the stale entry is replaced below.
        if (it != uploads.end() && it->second.clip.lock() == clip) return it->second.buffer;
        if (it != uploads.end()) {  // a freed clip's address, now reused by this one
            al->alDeleteBuffers(1, &it->second.buffer);
            uploads.erase(it);
        }
        std::vector<std::int16_t> pcm(clip->samples().size());
        std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(), [](float s) {
            // Clamped before scaling so the result fits 16 bits: 1 becomes 32767, -1 becomes
            // -32767 and 0.5 (16383.5) rounds to 16384, while an unclamped 1.5 would give about
            // 49150.
            return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        });
        al->alGetError();
        ALuint buffer = 0;
        al->alGenBuffers(1, &buffer);
        al->alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                         clip->sampleRate());
        // One check covers both making and filling the buffer. If making it failed, `buffer` is
        // still 0, which alDeleteBuffers accepts and ignores.
        if (const ALenum error = al->alGetError(); error != AL_NO_ERROR) {
            log::error("OpenAL: could not load the clip '" + clip->name() + "' (error " +
                       std::to_string(error) + ")");
            al->alDeleteBuffers(1, &buffer);
            return 0;
        }
        uploads[clip.get()] = {clip, buffer};
        return buffer;
    }

    // Buffers of clips that no one holds any more (none is playing: voices hold theirs).
    void releaseUnusedUploads() {
        std::erase_if(uploads, [](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            al->alDeleteBuffers(1, &entry.second.buffer);
            return true;
        });
    }

    ALint sourceState(int slot) const {
        // Preset so that a query that writes nothing reads as stopped, and the slot is reclaimed.
        ALint state = AL_STOPPED;
        al->alGetSourcei(sources[slot], AL_SOURCE_STATE, &state);
        return state;
    }

    // Voices whose clip ran out hand their source back.
    void reclaimFinished() {
        // A paused source is not AL_STOPPED, so a held voice keeps its slot however long the pause
        // lasts.
        for (int slot = 0; slot < slots.count(); ++slot)
            if (slots.used(slot) && sourceState(slot) == AL_STOPPED) end(slot);
    }

    // Stops first, because AL does not let a playing source change its buffer. Detaching the
    // buffer is what allows it to be deleted once the clip reference dropped here was the last.
    void end(int slot) {
        al->alSourceStop(sources[slot]);
        al->alSourcei(sources[slot], AL_BUFFER, 0);
        slots.release(slot);
        playing[slot].reset();
    }
};

// ---- opening

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}
// Defaulted here, where Device is a complete type, as unique_ptr needs in order to delete it.
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDevice() {
    if (!loadOpenAl()) return nullptr;
    auto device = std::make_unique<Device>();
    device->device = al->alcOpenDevice(nullptr);
    // On failure the local Device goes out of scope, and its destructor releases whatever had been
    // opened.
    if (!device->device || !device->prepare(nullptr)) return nullptr;
    device->defaultAtOpen = defaultDeviceName();
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate) {
    if (!loadOpenAl()) return nullptr;
    if (!al->alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::error("OpenAL: the loopback extension is missing");
        return nullptr;
    }
    auto openLoopbackDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        al->alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        al->alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto device = std::make_unique<Device>();
    device->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        al->alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopbackDevice && formatSupported && device->renderSamples)
        device->device = openLoopbackDevice(nullptr);
    // formatSupported is safe to call here: a device exists only if all three extension functions
    // were found, and a null device ends the test first.
    if (!device->device ||
        !formatSupported(device->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        log::error("OpenAL: no loopback device for stereo float at " + std::to_string(sampleRate) +
                   " Hz");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (!device->prepare(attributes)) {
        log::error("OpenAL: the loopback device has no context");
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

bool OpenAlBackend::deviceChanged() const {
    const Device& d = *device_;
    if (d.renderSamples) return false;  // a loopback device plays nowhere
    if (al->alcIsExtensionPresent(d.device, "ALC_EXT_disconnect")) {
        // Starts as connected, so a query that writes nothing does not count as a lost device.
        ALCint connected = ALC_TRUE;
        al->alcGetIntegerv(d.device, ALC_CONNECTED, 1, &connected);
        if (connected == ALC_FALSE) return true;
    }
    return defaultDeviceName() != d.defaultAtOpen;
}

std::vector<float> OpenAlBackend::render(int frames) {
    if (!device_->renderSamples || frames <= 0) return {};
    device_->use();
    // Two floats per frame, left and right: 256 frames fill 512 floats.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    device_->renderSamples(device_->device, out.data(), frames);
    return out;
}

// ---- voices

namespace {

// Shared by start() and configure(), so a voice gets the same limits in both. Negative gain or
// pitch becomes 0, since AL rejects negative values and would keep the old setting; there is no
// upper limit here.
void applySettings(ALuint source, const VoiceSettings& s) {
    al->alSourcef(source, AL_GAIN, std::max(s.gain, 0.f));
    al->alSourcef(source, AL_PITCH, std::max(s.pitch, 0.f));
    al->alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

VoiceId OpenAlBackend::start(const AudioClipPtr& clip, const VoiceSettings& settings) {
    Device& d = *device_;
    d.use();
    // The upload comes before the claim, so a clip that OpenAL refuses takes no voice from the
    // pool.
    const ALuint buffer = d.bufferFor(clip);
    if (!buffer) return {};
    // Frees the slots of sounds that ended since the last advance(), so that they are available to
    // this claim.
    d.reclaimFinished();
    const auto claim = d.slots.claim(settings.loop, clip->name());
    if (!claim) return {};
    const ALuint source = d.sources[claim->slot];
    // The buffer can only be changed on a source that is not playing, whatever the slot was doing
    // before.
    al->alSourceStop(source);
    al->alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, so the sound does not begin with the gain, pitch or looping of the
    // source's previous voice.
    applySettings(source, settings);
    al->alSourcePlay(source);
    d.playing[claim->slot] = clip;
    return claim->id;
}

void OpenAlBackend::configure(VoiceId voice, const VoiceSettings& settings) {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return;
    device_->use();
    applySettings(device_->sources[slot], settings);
    // The pool was told at claim() whether the voice loops, so a later change has to reach it too.
    device_->slots.setLooping(slot, settings.loop);
}

void OpenAlBackend::pause(VoiceId voice) {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return;
    device_->use();
    if (device_->sourceState(slot) == AL_PLAYING) al->alSourcePause(device_->sources[slot]);
}

void OpenAlBackend::resume(VoiceId voice) {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return;
    device_->use();
    // Playing a playing source would restart it.
    if (device_->sourceState(slot) == AL_PAUSED) al->alSourcePlay(device_->sources[slot]);
}

void OpenAlBackend::stop(VoiceId voice) {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return;
    device_->use();
    // Hands the source back at once instead of waiting for the next reclaimFinished().
    device_->end(slot);
}

// A voice that ran out reads as Stopped both before its slot is reclaimed, from the AL state, and
// after, because its id is no longer found.
VoiceState OpenAlBackend::state(VoiceId voice) const {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return VoiceState::Stopped;
    device_->use();
    switch (device_->sourceState(slot)) {
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
            return VoiceState::Paused;
        default:
            return VoiceState::Stopped;
    }
}

double OpenAlBackend::position(VoiceId voice) const {
    const int slot = device_->slots.find(voice);
    if (slot < 0) return 0.0;
    device_->use();
    ALint offset = 0;
    al->alGetSourcei(device_->sources[slot], AL_SAMPLE_OFFSET, &offset);
    // The offset counts frames of the clip, so pitch does not enter into it: 22050 at 44100 Hz is
    // 0.5 seconds in, however fast it got there. A slot that was found has its clip in `playing`.
    return static_cast<double>(offset) / device_->playing[slot]->sampleRate();
}

// The device keeps its own time; a frame only hands finished voices back to the pool.
void OpenAlBackend::advance(double /*realSeconds*/) {
    device_->use();
    // Must come before the release: ending a voice detaches its buffer and drops its hold on the
    // clip, so a clip that only this voice held can have its buffer deleted in the same call.
    device_->reclaimFinished();
    device_->releaseUnusedUploads();
}

}  // namespace qb
