#include "settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace qb::app {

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
