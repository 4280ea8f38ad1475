#include "settings.h"

#include <fstream>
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
        if (!value.is_string() || value.get<std::string>().empty())
            return "timeServiceUrl must be a web address";
        settings.timeServiceUrl = value.get<std::string>();
    } else {
        const std::string mode = value.is_string() ? value.get<std::string>() : "";
        if (mode != "online" && mode != "offline")
            return "network must be \"online\" or \"offline\"";
        settings.network = mode == "online";
    }
    return "";
}
}  // namespace

SettingsResult parseSettings(const std::string& text, const std::string& sourceName) {
    SettingsResult result;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        result.error = "settings file " + sourceName + " is malformed: " + e.what();
        return result;
    }
    if (!json.is_object()) {
        result.error = "settings file " + sourceName + " must hold a JSON object";
        return result;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "targetFrameRate") {
            if (!value.is_number_integer() || value.get<int>() <= 0) {
                result.error = "settings file " + sourceName +
                               ": targetFrameRate must be a positive whole number";
                return result;
            }
            result.settings.targetFrameRate = value.get<int>();
        } else if (key == "timeServiceUrl" || key == "network") {
            if (const std::string why = readNetworkSetting(key, value, result.settings);
                !why.empty()) {
                result.error = "settings file " + sourceName + ": " + why;
                return result;
            }
        } else if (key == "safeArea") {
            if (const std::string error = parseSafeArea(value, result.settings.safeArea);
                !error.empty()) {
                result.error = "settings file " + sourceName + ": " + error;
                return result;
            }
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
