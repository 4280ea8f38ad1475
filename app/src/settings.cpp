/*
 * Turns the text of a settings file into a Settings value that starts at the defaults, overwriting
 * a member when its key's value passes the check. loadSettings reads the file and hands its text
 * to parseSettings, which walks the top-level keys and gives the longer checks to helpers. An
 * unreadable file or text that is not a JSON object fills the result's error, while a bad value or
 * an unknown key is only logged and the walk goes on.
 */
#include "settings.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "settings_safe_area.h"

namespace qb::app {

namespace {
// The keys of the network and the time service; an empty error when the value is good.
std::string readNetworkSetting(const std::string& key, const nlohmann::json& value,
                               Settings& settings) {
    if (key == "timeServiceUrl") {
        // get<std::string>() throws on another type, and parseSettings catches only what the parse
        // throws, so the type test has to come first.
        if (!value.is_string() || value.get<std::string>().empty())
            return "timeServiceUrl must be a web address";
        settings.timeServiceUrl = value.get<std::string>();
    } else {
        // A value that is not a string becomes an empty mode, which the next test refuses like a
        // wrong word.
        const std::string mode = value.is_string() ? value.get<std::string>() : "";
        if (mode != "online" && mode != "offline")
            return "network must be \"online\" or \"offline\"";
        // The optional gets a value only here, so a refused mode leaves it absent.
        settings.network = mode == "online";
    }
    return "";
}

// A whole number in [low, high], or nothing. Whole numbers are compared as the 64-bit values
// JSON holds, so 4294967297 is too big rather than 1.
std::optional<int> wholeNumber(const nlohmann::json& value, int low, int high) {
    // The parser holds non-negative whole numbers as unsigned. The upper bound is tested first so
    // that n fits the signed cast the lower bound needs; `high` must not be negative, or its own
    // cast would wrap to a huge limit.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(n) >= low)
            return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= low && n <= high) return static_cast<int>(n);
    }
    // Strings and fractions end here: 60.5 gives nothing, and so does 60.0, which JSON holds as a
    // floating-point number.
    return std::nullopt;
}

// The value as written, cut short so a warning stays one readable line.
std::string shortText(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    // dump() keeps a string's quotes, so a warning shows "60" apart from 60.
    std::string text = value.dump();
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}
}  // namespace

std::string builtWebsiteUrl() {
    return QUIBBO_WEBSITE_URL;
}
std::string builtPrivacyUrl() {
    return QUIBBO_PRIVACY_URL;
}

SettingsResult parseSettings(const std::string& text, const std::string& sourceName) {
    SettingsResult result;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Also numbers beyond a double (1e400), which the parser reports as out of range.
        result.error = "settings file " + sourceName + " is malformed: " + e.what();
        return result;
    }
    if (!json.is_object()) {
        result.error = "settings file " + sourceName + " must hold a JSON object";
        return result;
    }
    const Settings defaults;
    for (const auto& [key, value] : json.items()) {
        if (key == "targetFrameRate") {
            if (const auto rate = wholeNumber(value, 1, std::numeric_limits<int>::max())) {
                result.settings.targetFrameRate = *rate;
            } else {
                log::warning("Setting 'targetFrameRate' in " + sourceName + " must be a whole " +
                             "number from 1 to " + std::to_string(std::numeric_limits<int>::max()) +
                             ", not " + shortText(value) + " (using " +
                             std::to_string(defaults.targetFrameRate) + ")");
            }
        } else if (key == "timeServiceUrl" || key == "network") {
            if (const std::string why = readNetworkSetting(key, value, result.settings);
                !why.empty())
                log::warning("Setting in " + sourceName + ": " + why + ", not " + shortText(value) +
                             " (using the default)");
        } else if (key == "websiteUrl" || key == "privacyUrl") {
            // The "-" stands for a value that is not a string: neither empty nor a web prefix, it
            // falls through to the warning.
            const std::string url = value.is_string() ? value.get<std::string>() : "-";
            if (url.empty() || url.starts_with("http://") || url.starts_with("https://"))
                (key == "websiteUrl" ? result.settings.websiteUrl : result.settings.privacyUrl) =
                    url;
            else
                log::warning("Setting in " + sourceName + ": " + key +
                             " must be an http or https address, or empty for none, not " +
                             shortText(value) + " (using the default)");
        } else if (key == "safeArea") {
            // Parsed into a local, so a value refused halfway cannot leave some sides changed in
            // the result.
            SafeAreaInsets insets;
            if (const std::string error = parseSafeArea(value, insets); error.empty())
                result.settings.safeArea = insets;
            else
                log::warning("Setting in " + sourceName + ": " + error + ", not " +
                             shortText(value) + " (using the default)");
        } else if (key == "ads") {
            parseAdSettings(value, sourceName, result.settings.ads);
        } else {
            log::warning("Unknown setting '" + key + "' in " + sourceName + " (ignored)");
        }
    }
    return result;
}

SettingsResult loadSettings(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {{}, "settings file " + path + " cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return parseSettings(text.str(), path);
}

}  // namespace qb::app
