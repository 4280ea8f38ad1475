// In the browser OpenAL is emscripten's, over Web Audio, linked in: there is nothing to load.
// Browsers hold sound back until the page is touched; emscripten resumes the context at the
// first touch, key or click.
#include "openal_library.h"

namespace qb {

const OpenAlLibrary* openAlLibrary(std::string& error) {
    static const OpenAlLibrary library{
#define QB_OPENAL_LINKED(name) &::name,
        QB_OPENAL_FUNCTIONS(QB_OPENAL_LINKED)
#undef QB_OPENAL_LINKED
    };
    error.clear();
    return &library;
}

}  // namespace qb
