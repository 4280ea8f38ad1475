/*
 * Fills the libcurl function table through SharedLibrary and runs curl's global initialisation
 * once. Lookup errors are read from the SharedLibrary object after the last find(). curlLibrary()
 * keeps table or error for the run, so a failed first attempt is final.
 */
#include "curl_library.h"

#include "engine/core/shared_library.h"

namespace qb::net {

namespace {
constexpr const char* kLibcurl = "libcurl.so.4";

struct Loaded {
    CurlLibrary library;
    std::string error;  // empty once loaded
};

Loaded load() {
    Loaded loaded;
    SharedLibrary curl(kLibcurl);
    CurlLibrary& l = loaded.library;
    decltype(&curl_global_init) globalInit = nullptr;
    curl.find("curl_global_init", globalInit);
    curl.find("curl_easy_init", l.easyInit);
    curl.find("curl_easy_setopt", l.easySetopt);
    curl.find("curl_easy_perform", l.easyPerform);
    curl.find("curl_easy_getinfo", l.easyGetinfo);
    curl.find("curl_easy_cleanup", l.easyCleanup);
    curl.find("curl_easy_strerror", l.easyStrerror);
    loaded.error = curl.error();
    // An unresolved globalInit must not be called, hence the error test on the left of &&.
    if (loaded.error.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        loaded.error = std::string("cannot initialise ") + kLibcurl;
    return loaded;
}
}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
    static const Loaded loaded = load();  // made once, whichever thread asks first
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb::net
