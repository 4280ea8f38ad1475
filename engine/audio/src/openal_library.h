#pragma once
// OpenAL, loaded when a sound device is opened rather than at start-up: a run without sound
// (headless, the tests) never loads it or the sound servers' libraries behind it.

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace qb {

// Every OpenAL function the backend calls; extensions come through alcGetProcAddress.
// clang-format off
#define QB_OPENAL_FUNCTIONS(X)                                                                \
    X(alBufferData) X(alDeleteBuffers) X(alDeleteSources) X(alGenBuffers) X(alGenSources)     \
    X(alGetError) X(alGetSourcei) X(alSource3f) X(alSourcePause) X(alSourcePlay)              \
    X(alSourceStop) X(alSourcef) X(alSourcei)                                                 \
    X(alcCloseDevice) X(alcCreateContext) X(alcDestroyContext) X(alcGetCurrentContext)       \
    X(alcGetIntegerv) X(alcGetProcAddress) X(alcGetString) X(alcIsExtensionPresent)          \
    X(alcMakeContextCurrent) X(alcOpenDevice)
// clang-format on

// The functions under their own names: `al->alSourcePlay(source)`.
struct OpenAlLibrary {
#define QB_OPENAL_MEMBER(name) decltype(&::name) name = nullptr;
    QB_OPENAL_FUNCTIONS(QB_OPENAL_MEMBER)
#undef QB_OPENAL_MEMBER
};

// Loaded once; null when OpenAL cannot be loaded, and then `error` says why.
const OpenAlLibrary* openAlLibrary(std::string& error);

}  // namespace qb
