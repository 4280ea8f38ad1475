#include "openal_library.h"

#include <cstdlib>

#include "engine/core/shared_library.h"

namespace qb {

namespace {
struct Loaded {
    OpenAlLibrary library;
    std::string error;  // empty once loaded
};

// ALSA's own complaints, as OpenAL looks for a device that is not there ("ALSA lib pcm.c: ...
// Unknown PCM", eight of them on a machine without sound), would be printed at every start:
// the game's one log line says what matters.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceTheSoundLibraries() {
    // OpenAL's log, unless someone asked for it; read when the library loads.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setHandler)(ErrorHandler) = nullptr;
    // Kept open: OpenAL opens the same library and so gets the quiet handler.
    static SharedLibrary alsa("libasound.so.2");
    alsa.find("snd_lib_error_set_handler", setHandler);
    if (setHandler) setHandler(quietAlsa);
}

Loaded load() {
    Loaded loaded;
    silenceTheSoundLibraries();
    SharedLibrary openAl("libopenal.so.1");
#define QB_OPENAL_FIND(name) openAl.find(#name, loaded.library.name);
    QB_OPENAL_FUNCTIONS(QB_OPENAL_FIND)
#undef QB_OPENAL_FIND
    loaded.error = openAl.error();
    return loaded;
}
}  // namespace

const OpenAlLibrary* openAlLibrary(std::string& error) {
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb
