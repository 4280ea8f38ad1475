#pragma once
// libcurl, loaded on the first web request rather than at start-up: it brings some thirty
// libraries that a run without a request never needs.

#include <curl/curl.h>

#include <string>

namespace qb::net {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
};

// Loaded and initialised once, from any thread; null when libcurl cannot be loaded, and then
// `error` says why (every later call too).
const CurlLibrary* curlLibrary(std::string& error);

}  // namespace qb::net
