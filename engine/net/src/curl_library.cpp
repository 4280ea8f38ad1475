/*
 * Opens libcurl at run time and hands out a table of pointers to its functions. load() resolves
 * the symbols and then runs curl's global initialisation, while curlLibrary() keeps the outcome,
 * table or error text, in a static. A failure is therefore kept too: later calls return null with
 * the same text and do not try again.
 */
#include "curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace qb::net {

namespace {
constexpr const char* kLibcurl = "libcurl.so.4";

struct Loaded {
    CurlLibrary library;
    std::string error;  // empty once loaded
};

template <class Function>
bool find(void* handle, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(handle, name));
    // The first missing symbol stays in the message; later misses do not overwrite it.
    if (!into && error.empty()) error = std::string(kLibcurl) + " has no " + name;
    return into != nullptr;
}

Loaded load() {
    Loaded loaded;
    void* handle = dlopen(kLibcurl, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kLibcurl + ": " + (why ? why : "?");
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    decltype(&curl_global_init) globalInit = nullptr;
    std::string& e = loaded.error;
    find(handle, "curl_global_init", globalInit, e);
    find(handle, "curl_easy_init", l.easyInit, e);
    find(handle, "curl_easy_setopt", l.easySetopt, e);
    find(handle, "curl_easy_perform", l.easyPerform, e);
    find(handle, "curl_easy_getinfo", l.easyGetinfo, e);
    find(handle, "curl_easy_cleanup", l.easyCleanup, e);
    find(handle, "curl_easy_strerror", l.easyStrerror, e);
    // globalInit may still be null here, so the empty error has to be tested before the call.
    if (e.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        e = std::string("cannot initialise ") + kLibcurl;
    return loaded;
}
}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
    static const Loaded loaded = load();  // the library stays loaded for the run
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb::net
