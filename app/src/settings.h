#pragma once
// The settings file (--settings FILE): a JSON object of build and play settings. A file that
// cannot be read, is not JSON or holds no object is an error; within it, an unknown key or a
// bad value is one warning line, and a bad value leaves that setting at its default.

#include <optional>
#include <string>

#include "ad_settings.h"
#include "engine/ui/ui_system.h"

namespace qb::app {

// The About panel's links as the game was built (cmake -DQUIBBO_WEBSITE_URL=...
// -DQUIBBO_PRIVACY_URL=...; empty unless given).
std::string builtWebsiteUrl();
std::string builtPrivacyUrl();

struct Settings {
    int targetFrameRate = 60;
    // The daily calendar's time service (the whole address, path included).
    std::string timeServiceUrl = "http://127.0.0.1:8645/MobileGames/time.php";
    // The About panel's links (http or https; empty: the button is hidden).
    std::string websiteUrl = builtWebsiteUrl();
    std::string privacyUrl = builtPrivacyUrl();
    // "network": "online" | "offline" forces the reachability answer; absent: the system's.
    std::optional<bool> network;
    SafeAreaInsets safeArea;  // "safeArea": see settings_safe_area.h
    AdSettings ads;
};

struct SettingsResult {
    Settings settings;
    std::string error;  // empty when the file was good
};

SettingsResult loadSettings(const std::string& path);
SettingsResult parseSettings(const std::string& text, const std::string& sourceName);

}  // namespace qb::app
