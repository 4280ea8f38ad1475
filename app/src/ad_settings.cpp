/*
 * Turns the "ads" JSON object into AdSettings and then puts those settings to work in a running
 * engine. Parsing walks the keys that are present and writes only values that pass their check, so
 * a missing or bad one leaves the field as the caller had it. Applying comes later, once the
 * engine has its ads system: it sets the game's build settings and installs a newly made house
 * network.
 */
#include "ad_settings.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/ads/ads.h"
#include "engine/core/log.h"
#include "game/scenes/house_ads.h"

namespace qb::app {

namespace {
// The warning in seconds() spells this limit out as 3600, so change both together.
constexpr double kLongestSeconds = 3600.0;

// Checks one value at a time and stores it or warns. It holds the source name by reference, so it
// must not outlive that string.
struct Reader {
    const std::string& sourceName;
    void warn(const std::string& key, const std::string& rule) const {
        // An empty key stands for the whole object: "" is reported as 'ads', "fill" as 'ads.fill'.
        // The rejected value is left out of the line, since it could be the SDK key.
        const std::string name = key.empty() ? "ads" : "ads." + key;
        log::warning("Setting '" + name + "' in " + sourceName + " must be " + rule +
                     " (using the default)");
    }
    void share(const nlohmann::json& value, const std::string& key, bool allowBool,
               double& into) const {
        // A boolean becomes a certain or impossible share: true is stored as 1.0, false as 0.0.
        // Where allowBool is false, a boolean falls through to the warning, because JSON booleans
        // are not numbers.
        if (allowBool && value.is_boolean()) {
            into = value.get<bool>() ? 1.0 : 0.0;
        } else if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0) {
            into = value.get<double>();
        } else {
            warn(key, allowBool ? "true, false or a number from 0 to 1" : "a number from 0 to 1");
        }
    }
    void seconds(const nlohmann::json& value, const std::string& key, double& into) const {
        if (value.is_number() && value.get<double>() >= 0.0 &&
            value.get<double>() <= kLongestSeconds)
            into = value.get<double>();
        else
            warn(key, "a number of seconds from 0 to 3600");
    }
    void text(const nlohmann::json& value, const std::string& key,
              bool (*valid)(const std::string&), const std::string& rule, std::string& into) const {
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string.
        if (value.is_string() && valid(value.get<std::string>()))
            into = value.get<std::string>();
        else
            warn(key, rule);
    }
};
}  // namespace

void parseAdSettings(const nlohmann::json& value, const std::string& sourceName, AdSettings& into) {
    const Reader read{sourceName};
    if (!value.is_object()) {
        read.warn("", "an object");
        return;
    }
    using quibbo::AdBuildSettings;
    const std::string unitRule = "16 lowercase hexadecimal digits";
    LocalAdSettings& network = into.network;
    for (const auto& [key, item] : value.items()) {
        if (key == "fill")
            read.share(item, key, false, network.fill);
        else if (key == "failLoad")
            read.share(item, key, true, network.failLoad);
        else if (key == "failShow")
            read.share(item, key, true, network.failShow);
        else if (key == "loadSeconds")
            read.seconds(item, key, network.loadSeconds);
        else if (key == "rewardedSeconds")
            read.seconds(item, key, network.rewardedSeconds);
        else if (key == "closeSeconds")
            read.seconds(item, key, network.closeSeconds);
        else if (key == "initSeconds")
            read.seconds(item, key, network.initSeconds);
        else if (key == "sdkKey")
            read.text(item, key, &AdBuildSettings::isSdkKey, "86 letters, digits, '-' or '_'",
                      into.build.sdkKey);
        else if (key == "interstitialAdUnitId")
            read.text(item, key, &AdBuildSettings::isAdUnitId, unitRule,
                      into.build.interstitialAdUnitId);
        else if (key == "rewardedAdUnitId")
            read.text(item, key, &AdBuildSettings::isAdUnitId, unitRule,
                      into.build.rewardedAdUnitId);
        else if (key == "bannerAdUnitId")
            read.text(item, key, &AdBuildSettings::isAdUnitId, unitRule, into.build.bannerAdUnitId);
        else
            log::warning("Unknown setting 'ads." + key + "' in " + sourceName + " (ignored)");
    }
}

void applyAdSettings(Engine& engine, const AdSettings& settings,
                     std::optional<std::uint64_t> seed) {
    quibbo::adBuildSettings() = settings.build;
    // A copy, because the settings are const and the seed is filled in here.
    LocalAdSettings network = settings.network;
    // A given seed makes the draws repeatable; seed 0 counts as given, since the optional is
    // tested and not its value.
    network.seed = seed ? *seed : std::random_device{}();
    // The engine must already have its AdsSystem, as the lookup is used without a check.
    engine.findSystem<AdsSystem>()->install(
        std::make_unique<LocalAdNetwork>(network, quibbo::houseAdLook()));
}

}  // namespace qb::app
