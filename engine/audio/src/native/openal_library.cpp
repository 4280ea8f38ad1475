#include "openal_library.h"

#include "engine/core/shared_library.h"

namespace qb {

namespace {
struct Loaded {
    OpenAlLibrary library;
    std::string error;  // empty once loaded
};

Loaded load() {
    Loaded loaded;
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
