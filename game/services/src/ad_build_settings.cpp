/*
 * Supplies the ad keys through one shared, changeable object and checks the form of a key by
 * length and alphabet alone.
 */
#include "game/services/ad_build_settings.h"

#include <algorithm>
#include <cctype>

namespace quibbo {

AdBuildSettings AdBuildSettings::defaults() {
    // The local house-ad network accepts any key and unit; a store build sets its own.
    return {
        "u89k1d5A0hecBlmqSnCcgCTD76lcnuh1Ls_2WlFkKAve-Tnmo66IV9B4-B8P6K_CSdzvEFzo9JdoMLPfByFOGy",
        "48750773348cd1ce", "ee81106d8c363d39", "3ed4c744cd7c5bf5"};
}

bool AdBuildSettings::isSdkKey(const std::string& text) {
    // The unsigned char matters: std::isalnum is undefined for the negative values that a plain
    // char can hold.
    return text.size() == 86 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_';
           });
}

bool AdBuildSettings::isAdUnitId(const std::string& text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

AdBuildSettings& adBuildSettings() {
    // Built on the first call and kept for the whole run. A change must come before the ad
    // components read it in awake or start.
    static AdBuildSettings settings = AdBuildSettings::defaults();
    return settings;
}

}  // namespace quibbo
