#pragma once
// The ad service's build settings: the SDK key and the three ad units. The build carries
// defaults; the app replaces them from the settings file before any scene is built, and the
// ad components take them as the defaults of their fields.

#include <string>

namespace quibbo {

struct AdBuildSettings {
    std::string sdkKey;                // 86 characters of letters, digits, "-" and "_"
    std::string interstitialAdUnitId;  // 16 lowercase hexadecimal digits each
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;

    static AdBuildSettings defaults();
    // Whether the texts have the shapes above.
    static bool isSdkKey(const std::string& text);
    static bool isAdUnitId(const std::string& text);
};

// The settings of this run (the defaults until the app sets them).
AdBuildSettings& adBuildSettings();

}  // namespace quibbo
